// The mirror board of Recall the Ball: a square of `size` × `size` cells edged by 4 × size lights.
// Cells are numbered row by row from the bottom left (cell = row × size + column). Lights are
// numbered side by side, bottom, right, top, left (light = side × size + index); along the bottom
// and top the index is the column, along the left and right the row. A light sends its ball
// straight into the board across its row or column. A cell may hold a two-sided diagonal mirror:
// Rising ("/", a bar turned +45°) or Falling ("\", turned −45°); a ball turns 90° on it and
// crosses empty cells straight. Every path from a light leaves the board at a light, never at the
// one it came from (mirrors never send a ball straight back). Pure functions and data; no scene.
#pragma once

#include <cstdint>
#include <vector>

namespace zv {
class Random;
}

namespace zv::RecallTheBall {

enum class Side : uint8_t { Bottom, Right, Top, Left };
enum class Tilt : uint8_t { None, Rising, Falling };

struct Step {
  int dx = 0, dy = 0;
};

struct Board {
  int size = 0;
  std::vector<Tilt> cells;  // size × size, no mirror by default

  static Board Empty(int size);
  int CellAt(int column, int row) const { return row * size + column; }
  int Column(int cell) const { return cell % size; }
  int Row(int cell) const { return cell / size; }
  int MirrorCount() const;
};

int LightCount(int size);
Side SideOf(int size, int light);
int IndexOf(int size, int light);
int LightOn(int size, Side side, int index);
// The direction a ball sent from `light` heads in (bottom lights head up, ...).
Step Heading(Side side);
// The cells in front of `light`, nearest first: the row or column its ball enters along.
std::vector<int> CellsInFront(int size, int light);

// Where a ball from a light goes: the mirrors it strikes, in order (a mirror struck from both of
// its faces appears twice), and the light it leaves the board at.
struct BallPath {
  std::vector<int> bounces;
  int exitLight = -1;
};

// The path of a ball sent from `source` (a light of the board).
BallPath TracePath(const Board& board, int source);

}  // namespace zv::RecallTheBall
