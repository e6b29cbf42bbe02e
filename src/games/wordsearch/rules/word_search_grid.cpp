/*
 * Converts between cell indices, directions, straight lines and hint rectangles. Steps have y up
 * while rows count downwards, so dy changes sign wherever a step meets a row. Lines are walked
 * through Neighbour one cell at a time, which leaves the edge test in one place for CellsOf,
 * TextOf and FindWord. HintFor and LineOfHint undo each other for a line that lies inside the
 * grid.
 */
#include "games/wordsearch/rules/word_search_grid.h"

#include <cmath>
#include <numbers>

namespace zv::wordsearch {

namespace {
constexpr float kCell = kBoardUnitsPerCell;
}

Step StepOf(Direction d) {
  switch (d) {
    case Direction::Right: return {1, 0};
    case Direction::Up: return {0, 1};
    case Direction::Left: return {-1, 0};
    case Direction::Down: return {0, -1};
    case Direction::UpwardRight: return {1, 1};
    case Direction::UpwardLeft: return {-1, 1};
    case Direction::DownwardRight: return {1, -1};
    case Direction::DownwardLeft: return {-1, -1};
  }
  return {};
}

bool IsDiagonal(Direction d) {
  const Step s = StepOf(d);
  return s.dx != 0 && s.dy != 0;
}

bool IsReversed(Direction d) {
  const Step s = StepOf(d);
  return s.dx < 0 || (s.dx == 0 && s.dy > 0);
}

const char* DirectionName(Direction d) {
  static const char* const kNames[] = {"right",       "up",         "left",          "down",
                                       "upwardRight", "upwardLeft", "downwardRight", "downwardLeft"};
  // The enum value is the index here, so the names must stay in the order in which Direction
  // declares them.
  return kNames[static_cast<int>(d)];
}

std::optional<int> Neighbour(GridSize grid, int cell, Direction d) {
  // Testing the range first also keeps a grid with no columns away from the division below.
  if (cell < 0 || cell >= grid.Cells()) return std::nullopt;
  const Step s = StepOf(d);
  const int col = cell % grid.columns + s.dx;
  const int row = cell / grid.columns - s.dy;  // rows count downwards
  // Column and row are tested apart because the index alone would wrap: with 5 columns, right of
  // cell 4 is column 5, which is refused, not cell 5 of the next row.
  if (!grid.Contains(col, row)) return std::nullopt;
  return row * grid.columns + col;
}

std::optional<Direction> DirectionBetween(GridSize grid, int from, int to) {
  for (Direction d : kDirections)
    if (Neighbour(grid, from, d) == to) return d;
  return std::nullopt;
}

std::vector<int> CellsOf(GridSize grid, const Line& line) {
  std::vector<int> cells;
  if (line.length < 1 || line.start < 0 || line.start >= grid.Cells()) return cells;
  cells.push_back(line.start);
  for (int i = 1; i < line.length; ++i) {
    const std::optional<int> next = Neighbour(grid, cells.back(), line.direction);
    // A line that leaves the grid gives no cells, not the part inside; LineOfHint relies on this.
    if (!next) return {};
    cells.push_back(*next);
  }
  return cells;
}

std::string TextOf(const LevelRecord& level, const Line& line) {
  std::string text;
  for (int cell : CellsOf({level.column, level.rows}, line)) text += level.Letter(cell);
  return text;
}

std::vector<Line> FindWord(const LevelRecord& level, const std::string& word) {
  std::vector<Line> found;
  const GridSize grid{level.column, level.rows};
  // Letter does not check its index, so a record with too few letters is turned away before the
  // scan.
  if (word.empty() || static_cast<int>(level.charText.size()) < grid.Cells()) return found;
  for (int cell = 0; cell < grid.Cells(); ++cell) {
    if (word.compare(0, level.Letter(cell).size(), level.Letter(cell)) != 0) continue;
    for (Direction d : kDirections) {
      std::string text = level.Letter(cell);
      int at = cell;
      int length = 1;
      // Letters may take several bytes, so progress is measured in bytes of text while length
      // counts cells. A one-letter word skips this loop and is reported once per direction.
      while (text.size() < word.size()) {
        const std::optional<int> next = Neighbour(grid, at, d);
        if (!next) break;
        at = *next;
        text += level.Letter(at);
        ++length;
        if (word.compare(0, text.size(), text) != 0) break;
      }
      if (text == word) found.push_back({cell, d, length});
    }
  }
  return found;
}

// With 5 columns, column 0 lies at (0 - 2) * 100 = -200 and column 4 at 200; with 4 columns,
// column 0 lies at -150.
Point CellCentre(GridSize grid, int cell) {
  const int col = cell % grid.columns, row = cell / grid.columns;
  return {(static_cast<float>(col) - static_cast<float>(grid.columns - 1) / 2) * kCell,
          (static_cast<float>(grid.rows - 1) / 2 - static_cast<float>(row)) * kCell};
}

// The centre is halfway between the end cells, and the width adds half a cell beyond each. In a 5
// x 5 grid, three cells rightwards from cell 0 give x = -200 + 100 = -100, y = 200 and width 300;
// a diagonal of three is about 382.8 wide.
HintRecord HintFor(GridSize grid, const Line& line, const std::string& word) {
  const Step s = StepOf(line.direction);
  const Point a = CellCentre(grid, line.start);
  const float span = static_cast<float>(line.length - 1);
  HintRecord hint;
  hint.name = word;
  hint.xVal = a.x + span * static_cast<float>(s.dx) * kCell / 2;
  hint.yVal = a.y + span * static_cast<float>(s.dy) * kCell / 2;
  hint.width = span * std::hypot(static_cast<float>(s.dx), static_cast<float>(s.dy)) * kCell + kCell;
  hint.height = kCell;
  hint.rotationZ = std::atan2(static_cast<float>(s.dy), static_cast<float>(s.dx)) * 180 / std::numbers::pi_v<float>;
  return hint;
}

std::optional<Line> LineOfHint(GridSize grid, const HintRecord& hint) {
  for (Direction d : kDirections) {
    const Step s = StepOf(d);
    const float angle = std::atan2(static_cast<float>(s.dy), static_cast<float>(s.dx)) * 180 / std::numbers::pi_v<float>;
    // Directions are 45 degrees apart, so at most one passes. Angles are compared as atan2 gives
    // them, with down at -90 and left at 180.
    if (std::fabs(angle - hint.rotationZ) > 1) continue;
    const float unit = std::hypot(static_cast<float>(s.dx), static_cast<float>(s.dy)) * kCell;
    // Rounding absorbs the digits lost in a level file: a diagonal width of 382.8 gives 282.8 /
    // 141.42, about 2, so length 3.
    const int length = static_cast<int>(std::lround((hint.width - kCell) / unit)) + 1;
    if (length < 1) return std::nullopt;
    const float half = static_cast<float>(length - 1) / 2;
    const float x = hint.xVal / kCell - half * static_cast<float>(s.dx) + static_cast<float>(grid.columns - 1) / 2;
    const float y = static_cast<float>(grid.rows - 1) / 2 - (hint.yVal / kCell - half * static_cast<float>(s.dy));
    const int col = static_cast<int>(std::lround(x)), row = static_cast<int>(std::lround(y));
    // The start must fall within 0.05 of a cell, 5 board units, on both axes.
    if (std::fabs(x - static_cast<float>(col)) > 0.05f || std::fabs(y - static_cast<float>(row)) > 0.05f) return std::nullopt;
    if (!grid.Contains(col, row)) return std::nullopt;
    Line line{row * grid.columns + col, d, length};
    if (CellsOf(grid, line).empty()) return std::nullopt;
    return line;
  }
  return std::nullopt;
}

}  // namespace zv::wordsearch
