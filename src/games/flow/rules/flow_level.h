// Vozezod Adoz level data: a grid of plain cells, dot cells (two per colour) and obstacles, with
// the level's solution (one path per colour), and the level file
//   {"levels": [{"no": 1, "rows": ["A..B", ...], "paths": ["RRD", ...]}, ...]}.
// A row is one character a cell: '.' a plain cell, '#' an obstacle, 'A', 'B', ... the dot of
// colour 0, 1, ... (each letter exactly twice, the letters used from 'A' without a gap). Path k
// starts at the first dot of colour k in reading order and lists its steps ('U', 'D', 'L', 'R')
// to the other dot. ParseLevelFile reads the file with the app's bounded JSON reader and refuses,
// with a one-line reason naming the level, anything else: a board outside kMinSide..kMaxSide,
// rows of unequal length, a stray character, a letter not used twice, more than kMaxColours
// colours, a path that leaves the board, crosses itself or another path, enters an obstacle or
// another dot, misses its dot or leaves a plain cell unfilled. Pure data; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::ZuRoboticFlow {

inline constexpr int kMinSide = 4;
inline constexpr int kMaxSide = 12;
inline constexpr int kMaxColours = 16;
inline constexpr int kMaxLevels = 5000;
inline constexpr std::size_t kMaxLevelFileBytes = 4u << 20;

inline constexpr char kPlainChar = '.';
inline constexpr char kObstacleChar = '#';

enum class CellKind { Plain, Dot, Obstacle };

struct LevelCell {
  CellKind kind = CellKind::Plain;
  int colour = -1;  // dots only
};

struct Level {
  int no = 0;
  int width = 0;
  int height = 0;
  std::vector<LevelCell> cells;         // row-major, row 0 at the top
  std::vector<std::vector<int>> paths;  // per colour: cell indices from its first dot to the other

  int ColourCount() const { return static_cast<int>(paths.size()); }
  int Index(int row, int column) const { return row * width + column; }
  bool Inside(int row, int column) const { return row >= 0 && row < height && column >= 0 && column < width; }
  // The two dot cells of `colour` in reading order.
  std::pair<int, int> Dots(int colour) const;
};

// The level from its rows and step strings (empty `steps`: no solution given). Nullopt with a
// reason when the rows break the rules above or a path does.
std::optional<Level> MakeLevel(int no, const std::vector<std::string>& rows, const std::vector<std::string>& steps,
                               std::string* error = nullptr);

// Empty when `paths` join every pair of `level` keeping the rules and fill every plain cell.
std::string CheckSolution(const Level& level, const std::vector<std::vector<int>>& paths);

struct LevelFile {
  std::vector<Level> levels;
};

std::optional<LevelFile> ParseLevelFile(std::string_view json, std::string* error = nullptr);
std::string SerializeLevelFile(const LevelFile& file);

// The rows and step strings of a level (the file's form).
std::vector<std::string> LevelRows(const Level& level);
std::string PathSteps(const Level& level, const std::vector<int>& path);

}  // namespace zv::ZuRoboticFlow
