/*
 * Keeps one running grid on screen in step with its rules state. A tap goes from MoveCell::OnClick
 * to SwapCells, which changes only the SlidingGrid; the tile's Update then sees that its position
 * differs from its slot and slides there over the next frames. Tiles store no slot of their own:
 * they find the GridManager on their direct parent and ask it, so a tile must stay a child of the
 * board.
 */
#include "games/training/numbersequence/grid_manager.h"

#include <cmath>

#include "hub/round_clock.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace zv::NumberSequence {

Ref<GridManager> GridManager::Instance;

namespace {

constexpr float kArrived = 0.00001f;

RectTransform* RectOf(const Component& c) { return c.Object().Rect(); }

}  // namespace

void GridManager::Awake() { Instance = this; }

void GridManager::OnDestroy() {
  // When a new grid has already taken over Instance before the old one is destroyed, the new
  // reference must survive.
  if (Instance.Get() == this) Instance.Reset();
}

Vec2 GridManager::SlotPosition(int slot) const {
  // Slots are centred on the board with y pointing up. For size 3 and cellSize 290, half is 1:
  // slot 0 lies at (-290, 290) and slot 5, column 2 of row 1, at (290, 0).
  const float half = (static_cast<float>(grid.size) - 1) * 0.5f;
  return {(static_cast<float>(slot % grid.size) - half) * cellSize, (half - static_cast<float>(slot / grid.size)) * cellSize};
}

bool GridManager::CanMove(int number) const {
  if (number < 1 || number > static_cast<int>(allNumbers.size())) return false;
  const MoveCell* cell = allNumbers[static_cast<size_t>(number - 1)].Get();
  return cell && !cell->Sliding() && grid.CanMove(number);
}

void GridManager::MoveRandom() {
  // The namespace is needed because the member of the same name hides the free function.
  NumberSequence::MoveRandom(grid, *GetScene().GetServices().random);
  SnapAll();
}

bool GridManager::SwapCells(int number) {
  if (!CanMove(number)) return false;
  grid.Slide(number);
  return true;
}

void GridManager::SnapAll() {
  for (const Ref<MoveCell>& cell : allNumbers)
    if (cell)
      if (RectTransform* rect = RectOf(*cell)) {
        rect->SetAnchoredPosition(SlotPosition(cell->Slot()));
        cell->Paint();
      }
}

int MoveCell::Slot() const {
  const GridManager* manager = Object().Parent() ? Object().Parent()->GetComponent<GridManager>() : nullptr;
  return manager ? manager->grid.SlotOf(number) : -1;
}

bool MoveCell::Sliding() const {
  const GridManager* manager = Object().Parent() ? Object().Parent()->GetComponent<GridManager>() : nullptr;
  const RectTransform* rect = RectOf(*this);
  if (!manager || !rect) return false;
  // Exact comparison works because Update and SnapAll finish by assigning the very value
  // SlotPosition returns.
  return rect->AnchoredPosition() != manager->SlotPosition(Slot());
}

void MoveCell::OnClick() {
  if (!HubAcceptsPlayTaps()) return;
  GridManager* manager = Object().Parent() ? Object().Parent()->GetComponent<GridManager>() : nullptr;
  // The callback runs only after a slide that really happened, so refused taps are not counted as
  // moves.
  if (manager && manager->SwapCells(number) && manager->onPlayerMove) manager->onPlayerMove();
}

void MoveCell::Paint() {
  const GridManager* manager = Object().Parent() ? Object().Parent()->GetComponent<GridManager>() : nullptr;
  if (face && manager) face->color = Slot() == number - 1 ? manager->homeColor : manager->tileColor;
}

bool MoveCell::UpdateNeedsFrames() const { return Sliding(); }

void MoveCell::Update() {
  const GridManager* manager = Object().Parent() ? Object().Parent()->GetComponent<GridManager>() : nullptr;
  RectTransform* rect = RectOf(*this);
  if (!manager || !rect) return;
  const Vec2 target = manager->SlotPosition(Slot());
  const Vec2 at = rect->AnchoredPosition();
  if (at == target) return;
  const Vec2 to = target - at;
  const float distance = std::sqrt(to.x * to.x + to.y * to.y);
  const float step = kSlideCellsPerSecond * manager->cellSize * GetScene().DeltaTime();
  rect->SetAnchoredPosition(distance - step < kArrived ? target : at + to * (step / distance));
  // Repainting waits for the arrival, so a tile keeps its old colour while it slides.
  if (!Sliding()) Paint();
}

}  // namespace zv::NumberSequence
