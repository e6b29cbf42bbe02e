/*
 * Keeps each cell's sprite, end marker and line in step with the rules board, and passes pointer
 * events on to the level board with the cell's index. Moves flow outwards through OnPointerDown
 * and OnPointerEnter, and their result comes back when the level board calls Show. No puzzle state
 * is held here: shownPath_ only remembers the path last handed to the line.
 */
#include "games/flow/cell_manager_robotic_flow.h"

#include "games/common/colour_marks.h"
#include "games/flow/level_board_robotic_flow.h"
#include "games/flow/robotic_flow_look.h"
#include "platform/anim/tween.h"
#include "platform/core/scene.h"

namespace zv::ZuRoboticFlow {

namespace {

constexpr const char* kNodeName = "Node";
// A lasting empty list, so that the getters returning a reference have something to refer to when
// there is no board.
const std::vector<int> kNoCells;

}  // namespace

void DotColor_RoboticFlow::Pop() {
  GameObject& dot = Object();
  // Old tweens go first and the scale returns to 1, so a pop cut short at a larger size neither
  // competes with the new one nor offsets its start.
  TweenSystem::Of(GetScene()).KillAll(&dot, false);
  dot.SetLocalScale(1);
  TweenChain::Create(this)
      .Append(Tween::ScaleTo(&dot, 1.25f, 0.09f).SetEase(Ease::OutQuad))
      .Append(Tween::ScaleTo(&dot, 1.0f, 0.16f).SetEase(Ease::OutBack));
}

int CellManager_RoboticFlow::MainCell() const { return board && board->board ? board->board->MainCell(index) : kNoCell; }

const std::vector<int>& CellManager_RoboticFlow::ConnectedCells() const {
  return board && board->board ? board->board->ConnectedCells(index) : kNoCells;
}

bool CellManager_RoboticFlow::connected() const { return board && board->board && board->board->Connected(index); }

const std::vector<int>& CellManager_RoboticFlow::Options() const {
  return board && board->board ? board->board->Options(index) : kNoCells;
}

// Only child 0 is looked at, so the dot must stay first. An end marker in that place on a plain
// cell fails the tag test.
DotColor_RoboticFlow* CellManager_RoboticFlow::Dot() const {
  GameObject* first = Object().ChildCount() > 0 ? Object().Child(0) : nullptr;
  return first && first->CompareTag("MainDot") ? first->GetComponent<DotColor_RoboticFlow>() : nullptr;
}

bool CellManager_RoboticFlow::OnPointerDown(PointerEvent&) {
  if (LevelBoard_RoboticFlow* b = board.Get()) b->OnPress(index);
  return true;
}

bool CellManager_RoboticFlow::OnPointerEnter(PointerEvent&) {
  if (LevelBoard_RoboticFlow* b = board.Get()) b->OnEnter(index);
  return false;
}

void CellManager_RoboticFlow::ShowPathMark(const Board& state) {
  if (Dot()) return;  // a dot carries its pair's mark itself
  const int tint = state.Tint(index);
  GameObject* mark = Object().FindChild(kColourMarkName);
  // The mark is made on the first tint and afterwards only hidden or shown again, never destroyed.
  if (tint == kWhite) {
    if (mark) mark->SetActive(false);
    return;
  }
  if (!mark) {
    AddColourMark(ObjectPtr(), tint, look::kPathMarkSize, look::kPathMarkOrder);
    return;
  }
  mark->SetActive(true);
  if (auto* r = mark->GetComponent<SpriteRenderer>()) ShowColourMark(*r, tint);
}

void CellManager_RoboticFlow::Show() {
  const Board* state = board && board->board ? board->board.get() : nullptr;
  if (!state || state->IsObstacle(index)) return;
  const bool colourBlind = ColourBlindMode(GetScene());
  if (SpriteRenderer* s = sprite.Get()) s->SetColor(look::CellColour(state->Tint(index), colourBlind));
  if (colourBlind) ShowPathMark(*state);

  // The end marker: a small copy of the path's dot on the open end.
  GameObject* node = Object().FindChild(kNodeName);
  const bool wantNode = state->HasNode(index);
  if (node && !wantNode) {
    node->SetName("RemovedNode");  // gone at the end of the frame; a new marker may come first
    node->SetActive(false);
    zv::Destroy(node);
  } else if (!node && wantNode) {
    // The marker takes its colour from the dot where the path starts. Without a start, -1 is
    // passed on instead of being used as a cell index.
    const int start = state->MainCell(index);
    GameObject* marker = GetScene().CreateObject(kNodeName, ObjectPtr());
    marker->SetTag("Node");
    marker->SetLocalPosition(Vec3{0, 0, 0});
    marker->SetLocalScale(look::kNodeScale);
    auto* r = marker->AddComponent<SpriteRenderer>();
    r->visual = Visual::MakeShape(ShapeKind::Circle, look::DotColour(start >= 0 ? state->DotColour(start) : -1, colourBlind));
    r->size = {look::kDotSize, look::kDotSize};
    r->sortingOrder = look::kDotOrder;
  }

  // The path's line, rebuilt whenever its cells change.
  const std::vector<int>& path = state->ConnectedCells(index);
  // Show runs for every cell after each accepted move, so an unchanged path stops here. A cleared
  // path differs from the remembered one and gives the line an empty point list.
  if (path == shownPath_) return;
  shownPath_ = path;
  if (LineRenderer* l = line.Get()) {
    std::vector<Vec3> points;
    for (int cell : path) points.push_back(board->CellPosition(cell));
    l->SetPositions(std::move(points));
  }
}

}  // namespace zv::ZuRoboticFlow
