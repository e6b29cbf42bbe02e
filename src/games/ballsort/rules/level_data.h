// Ball sort level data: the game modes, one level (its number and holders, each with ball colour
// group ids from the bottom up) and the level file of a mode, a JSON object
//   {"levels": [{"no": 1, "map": [{"values": [0, 1, 1]}, {"values": []}, ...]}, ...]}.
// ParseLevelGroup reads it with the app's bounded JSON reader (platform/services/json_records.h:
// byte, depth and count caps) and refuses, with a one-line message naming the level, a text that
// is not such an object, more than kMaxLevels levels, a level of more than kMaxHolders holders,
// levels not numbered 1, 2, 3 in order, a holder over kHolderCapacity balls or a group id outside
// [0, kBallColorCount). Pure data, no scene; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::zuballsort {

enum class GameMode { Easy = 0, Normal = 1, Hard = 2 };
inline constexpr int kGameModeCount = 3;
inline constexpr GameMode kGameModes[kGameModeCount] = {GameMode::Easy, GameMode::Normal, GameMode::Hard};

// Beyond what the board can show: two rows of holders for every colour and a few empty ones.
inline constexpr int kMaxHolders = 16;
inline constexpr int kMaxLevels = 5000;
inline constexpr std::size_t kMaxLevelFileBytes = 4u << 20;

// "Easy", "Normal", "Hard".
const char* GameModeName(GameMode mode);

struct LevelColumn {
  std::vector<int> values;  // colour group ids, bottom first; empty = an empty holder
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

struct Level {
  int no = 0;  // 1 for the first level; 0 = the empty level
  std::vector<LevelColumn> map;  // holders in holder order
};

struct LevelGroup {
  std::vector<Level> levels;
  auto begin() const { return levels.begin(); }
  auto end() const { return levels.end(); }
};

// The parsed group, or nullopt with `error` set (when given) to a one-line reason.
std::optional<LevelGroup> ParseLevelGroup(std::string_view json, std::string* error = nullptr);

// The JSON text of a group (the format above), for the generator.
std::string SerializeLevelGroup(const LevelGroup& group);

// Empty when `level` keeps the board's rules (numbered `expectedNo`, ids in range, no holder
// over capacity); otherwise the reason.
std::string CheckLevel(const Level& level, int expectedNo);

}  // namespace zv::zuballsort
