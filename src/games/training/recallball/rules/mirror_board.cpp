/*
 * Works out a ball's route on whole cells, without angles or physics. The light numbering is the
 * base: a light gives a side and an index, these give the entry cell and heading, and a position
 * just off the board converts back to a light. TracePath walks from one to the other, turning at
 * mirrors; CellsInFront walks the same line and ignores them.
 */
#include "games/training/recallball/rules/mirror_board.h"

#include <algorithm>

namespace zv::RecallTheBall {

Board Board::Empty(int size) { return Board{size, std::vector<Tilt>(static_cast<size_t>(size * size), Tilt::None)}; }

int Board::MirrorCount() const {
  return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](Tilt t) { return t != Tilt::None; }));
}

int LightCount(int size) { return 4 * size; }

// Relies on the order of the Side values. With size 4, light 9 is side 9 / 4 = 2 (Top) at index 9
// % 4 = 1, and LightOn gives 2 × 4 + 1 = 9 again.
Side SideOf(int size, int light) { return static_cast<Side>(light / size); }

int IndexOf(int size, int light) { return light % size; }

int LightOn(int size, Side side, int index) { return static_cast<int>(side) * size + index; }

Step Heading(Side side) {
  switch (side) {
    case Side::Bottom: return {0, 1};
    case Side::Right: return {-1, 0};
    case Side::Top: return {0, -1};
    case Side::Left: return {1, 0};
  }
  return {};
}

namespace {

struct Spot {
  int column = 0, row = 0;
};

// The cell just inside the board from `light`.
Spot Entry(int size, int light) {
  const int index = IndexOf(size, light);
  switch (SideOf(size, light)) {
    case Side::Bottom: return {index, 0};
    case Side::Right: return {size - 1, index};
    case Side::Top: return {index, size - 1};
    case Side::Left: return {0, index};
  }
  return {};
}

// The light a ball at `spot` (just outside the board) has reached.
int LightOutside(int size, Spot spot) {
  // The spot is one step off the board, so just one coordinate is out of range. With size 3, (1,
  // 3) is above the top row: light 2 × 3 + 1 = 7.
  if (spot.row < 0) return LightOn(size, Side::Bottom, spot.column);
  if (spot.row >= size) return LightOn(size, Side::Top, spot.column);
  if (spot.column < 0) return LightOn(size, Side::Left, spot.row);
  return LightOn(size, Side::Right, spot.row);
}

bool Inside(int size, Spot spot) { return spot.column >= 0 && spot.column < size && spot.row >= 0 && spot.row < size; }

Step Turn(Step heading, Tilt tilt) {
  if (tilt == Tilt::Rising) return {heading.dy, heading.dx};
  // A ball heading right (1, 0) leaves a falling mirror heading down (0, −1), and one heading up
  // (0, 1) leaves to the left (−1, 0).
  if (tilt == Tilt::Falling) return {-heading.dy, -heading.dx};
  return heading;
}

}  // namespace

std::vector<int> CellsInFront(int size, int light) {
  std::vector<int> cells;
  const Step heading = Heading(SideOf(size, light));
  // With size 3, light 4 is on the right side at row 1: the walk starts at column 2 and gives
  // cells 5, 4, 3.
  for (Spot at = Entry(size, light); Inside(size, at); at = {at.column + heading.dx, at.row + heading.dy})
    cells.push_back(at.row * size + at.column);
  return cells;
}

BallPath TracePath(const Board& board, int source) {
  BallPath path;
  const int size = board.size;
  // An invalid size or source gives no bounces and exitLight −1.
  if (size <= 0 || source < 0 || source >= LightCount(size)) return path;
  Step heading = Heading(SideOf(size, source));
  Spot at = Entry(size, source);
  // A ball crosses each cell at most once per heading, so a path never takes more steps.
  const int limit = 4 * size * size;
  for (int steps = 0; Inside(size, at) && steps < limit; ++steps) {
    const int cell = board.CellAt(at.column, at.row);
    if (const Tilt tilt = board.cells[static_cast<size_t>(cell)]; tilt != Tilt::None) {
      path.bounces.push_back(cell);
      heading = Turn(heading, tilt);
    }
    // The step comes after the turn, so a mirror already decides which neighbour the ball enters
    // next.
    at = {at.column + heading.dx, at.row + heading.dy};
  }
  path.exitLight = Inside(size, at) ? -1 : LightOutside(size, at);
  return path;
}

}  // namespace zv::RecallTheBall
