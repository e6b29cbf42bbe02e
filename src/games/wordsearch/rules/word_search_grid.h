// The letter grid of a word search level: cells numbered row by row from the top-left
// (index = row * columns + col), the eight directions of a cell's neighbours in their probe order
// (right, up, left, down, upward right, upward left, downward right, downward left; y up), the
// neighbour of a cell in a direction (none past the grid's edge), straight lines of cells, and
// the hint rectangle covering a line, in board units (kBoardUnitsPerCell per cell, origin at the
// grid's centre, y up, rotation in degrees counter-clockwise from the right). Pure; any thread.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/wordsearch/rules/word_search_level.h"

namespace zv::wordsearch {

enum class Direction : int { Right, Up, Left, Down, UpwardRight, UpwardLeft, DownwardRight, DownwardLeft };
inline constexpr int kDirectionCount = 8;
inline constexpr std::array<Direction, kDirectionCount> kDirections = {
    Direction::Right,       Direction::Up,          Direction::Left,          Direction::Down,
    Direction::UpwardRight, Direction::UpwardLeft,  Direction::DownwardRight, Direction::DownwardLeft};

struct Step {
  int dx = 0, dy = 0;  // y up
};
Step StepOf(Direction d);
bool IsDiagonal(Direction d);
// Right to left or bottom to top along some axis: left, up, upward left, downward left.
bool IsReversed(Direction d);
const char* DirectionName(Direction d);

struct GridSize {
  int columns = 0, rows = 0;
  int Cells() const { return columns * rows; }
  bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < columns && row < rows; }
};

// The neighbour of `cell` in direction `d`, or nullopt at the grid's edge.
std::optional<int> Neighbour(GridSize grid, int cell, Direction d);
// The direction in which `to` is the neighbour of `from`, or nullopt when they are not neighbours.
std::optional<Direction> DirectionBetween(GridSize grid, int from, int to);

// A straight run of cells.
struct Line {
  int start = 0;
  Direction direction = Direction::Right;
  int length = 1;
  friend bool operator==(const Line&, const Line&) = default;
};
// The cells of `line`, or empty when it leaves the grid.
std::vector<int> CellsOf(GridSize grid, const Line& line);
// The letters along `line` (empty when it leaves the grid).
std::string TextOf(const LevelRecord& level, const Line& line);
// Every line of the grid that spells `word` (read from its start).
std::vector<Line> FindWord(const LevelRecord& level, const std::string& word);

// The centre of a cell in board units.
struct Point {
  float x = 0, y = 0;
};
Point CellCentre(GridSize grid, int cell);

// The rectangle over `line` (a cell square at each end, rotated along the line) named `word`.
HintRecord HintFor(GridSize grid, const Line& line, const std::string& word);
// The line a hint rectangle covers, or nullopt when it covers none.
std::optional<Line> LineOfHint(GridSize grid, const HintRecord& hint);

}  // namespace zv::wordsearch
