// NumberSequence::GridManager: one running sliding grid on the play area. It holds the grid's
// rules state (rules/sliding_grid.h) and shows it: one tile object per number ("Tile" + n, with
// a MoveCell) over the slots ("Slot" + n, the home of tile n; the last slot is the empty one's
// home), `cellSize` canvas units apart. Tiles slide towards their slots at kSlideCellsPerSecond
// cells a second; a tile still sliding cannot move. GridManager::Instance is the running grid.
// Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "games/training/numbersequence/rules/sliding_grid.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace zv::NumberSequence {

class MoveCell;

inline constexpr float kSlideCellsPerSecond = 12.5f;

class GridManager : public Component {
 public:
  static Ref<GridManager> Instance;

  int Score = 0;         // starting score of this grid
  float cellSize = 0;    // canvas units between neighbouring slots
  SlidingGrid grid;      // which tile stands on which slot
  std::vector<Ref<MoveCell>> allNumbers;  // the tiles, index = number − 1
  Color tileColor, homeColor;             // a tile away from and on its home slot
  // Called when a tap slid a tile (the manager counts and scores it).
  std::function<void()> onPlayerMove;

  // Centre of slot `slot` (row by row from the top left) in the grid's rect.
  Vec2 SlotPosition(int slot) const;
  // The tile of `number` stands still on its slot and is next to the empty one.
  bool CanMove(int number) const;
  // A random move of the scramble: the tile jumps to its new slot.
  void MoveRandom();
  // Slides `number` into the empty slot when it CanMove(); true when it moved.
  bool SwapCells(int number);
  bool CheckComplete() const { return grid.IsSolved(); }
  // Every tile placed on its slot at once (after the scramble).
  void SnapAll();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// A tile: its number and the tile's face; the slot it occupies is the grid's state.
class MoveCell : public Component {
 public:
  int number = 0;
  Ref<Image> face;

  // The tile's slot in the grid (myEmpCell).
  int Slot() const;
  bool Sliding() const;
  // Release of a tap on the tile: slides it when the round accepts play taps.
  void OnClick();
  // The face in the home colour when the tile stands on its home slot.
  void Paint();

 protected:
  void Update() override;
  bool UpdateNeedsFrames() const override;
};

}  // namespace zv::NumberSequence
