// Vuva zav Everara level data: one level's grid (columns, cell count, red cells, spacing and scale)
// and the level file, a JSON object
//   {"levels": [{"id": 1, "levelMeta": {"maxRows": 3, "maxColumns": 3, "noOfBlueDots": 9,
//     "noOfRedDots": 0, "gridSpacing_XValue": 40, "gridSpacing_YValue": 40, "totalnodes": 9,
//     "levelScale": 1, "scrolVal": 0, "redDotIndex": []}}, ...]}
// ParseCirclesLevels reads it with the app's bounded JSON reader and refuses, with a one-line
// reason naming the level, a text that is not such an object, levels not numbered 1, 2, 3 in
// order, a grid larger than kMaxNodes cells or wider than kMaxColumns, a red index outside the
// grid, or a blue count that differs from the cells left after the red ones. Pure data; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::circles {

inline constexpr int kMaxColumns = 10;
inline constexpr int kMaxNodes = 120;
inline constexpr int kMaxLevels = 2000;
inline constexpr std::size_t kMaxLevelFileBytes = 2u << 20;

struct LevelMetaData {
  int maxRows = 0;
  int maxColumns = 0;
  int noOfBlueDots = 0;
  int noOfRedDots = 0;
  float gridSpacing_XValue = 0;
  float gridSpacing_YValue = 0;
  int totalnodes = 0;
  float levelScale = 1;
  float scrolVal = 0;
  std::vector<int> redDotIndex;  // cell indices in layout order (row by row from the top)
};

struct Level {
  int id = 0;  // the level number, from 1
  LevelMetaData levelMeta;
};

struct LevelMetaH {
  std::vector<Level> levels;
};

// The parsed file, or nullopt with `error` set (when given) to a one-line reason.
std::optional<LevelMetaH> ParseCirclesLevels(std::string_view json, std::string* error = nullptr);

// The JSON text of a level file (the format above, one level a line), for the generator.
std::string SerializeCirclesLevels(const LevelMetaH& file);

// Empty when `level` keeps the rules above and is numbered `expectedId`; otherwise the reason.
std::string CheckCirclesLevel(const Level& level, int expectedId);

}  // namespace zv::circles
