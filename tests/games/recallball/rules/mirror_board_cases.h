// Boards with known ball paths, shared by the rules tests and the scene's ray-cast tests. Rows are
// written from the top: '.' no mirror, '/' a rising mirror, '\' a falling one.
#pragma once

#include <string>
#include <vector>

#include "games/training/recallball/rules/mirror_board.h"

namespace zv::RecallTheBall::cases {

// Supplies boards, each with a source light, the mirrors the ball strikes and the light it leaves
// by, so that different tests can check the same expected paths. Parse turns the drawn rows into a
// Board whose row 0 is at the bottom, and PathCases holds the table that callers loop over.
struct Light {
  Side side;
  int index;
};

struct Cell {
  int column, row;
};

struct PathCase {
  const char* name;
  // Drawn top first, while the cells in bounces count rows from the bottom.
  std::vector<std::string> rows;  // top row first
  Light source;
  // In the order struck; a mirror hit twice is listed twice, as {1, 2} is in
  // MirrorStruckFromBothFaces.
  std::vector<Cell> bounces;
  Light exit;
};

// The row count alone sets the size, so each row needs at least that many characters.
inline Board Parse(const std::vector<std::string>& rows) {
  const int size = static_cast<int>(rows.size());
  Board board = Board::Empty(size);
  for (int r = 0; r < size; ++r)
    for (int column = 0; column < size; ++column) {
      const char c = rows[static_cast<size_t>(r)][static_cast<size_t>(column)];
      // Flips the vertical order: in {"..", "/."} the mirror is read at r = 1 and stored in row 2
      // - 1 - 1 = 0.
      board.cells[static_cast<size_t>(board.CellAt(column, size - 1 - r))] =
          c == '/' ? Tilt::Rising : c == '\\' ? Tilt::Falling : Tilt::None;
    }
  return board;
}

inline const std::vector<PathCase>& PathCases() {
  static const std::vector<PathCase> kCases = {
      {"NoMirrorAcross", {"...", "...", "..."}, {Side::Left, 1}, {}, {Side::Right, 1}},
      {"NoMirrorUp", {"...", "...", "..."}, {Side::Bottom, 0}, {}, {Side::Top, 0}},
      {"RisingTurnsRightToUp", {"...", "./.", "..."}, {Side::Left, 1}, {{1, 1}}, {Side::Top, 1}},
      {"FallingTurnsRightToDown", {"...", ".\\.", "..."}, {Side::Left, 1}, {{1, 1}}, {Side::Bottom, 1}},
      {"RisingTurnsDownToLeft", {"..", "/."}, {Side::Top, 0}, {{0, 0}}, {Side::Left, 0}},
      {"FallingTurnsLeftToUp", {".\\", ".."}, {Side::Right, 1}, {{1, 1}}, {Side::Top, 1}},
      {"MirrorOffThePathIsPassed", {"/..", "...", "..\\"}, {Side::Left, 1}, {}, {Side::Right, 1}},
      {"BackToTheSourceSide", {".\\.", "...", "./."}, {Side::Left, 0}, {{1, 0}, {1, 2}}, {Side::Left, 2}},
      {"MirrorStruckFromBothFaces",
       {"\\\\\\", ".\\/", "..."},
       {Side::Top, 0},
       {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {1, 2}},
       {Side::Top, 1}},
      {"FiveByFiveZigzag",
       {"....\\", ".....", "\\.../", ".....", "/...\\"},
       {Side::Bottom, 0},
       {{0, 0}, {4, 0}},
       {Side::Bottom, 4}},
      {"FiveByFiveLongWay",
       {"\\....", ".....", "..../", ".....", "\\.../"},
       {Side::Left, 4},
       {{0, 4}, {0, 0}, {4, 0}, {4, 2}},
       {Side::Right, 2}},
  };
  return kCases;
}

}  // namespace zv::RecallTheBall::cases
