/*
 * Feeds pointer frames into a NodePath and passes what the path reports on to the line hub and the
 * node looks. Update filters out paused frames and gestures begun on UI, then Step runs the press,
 * hold and release. After each step the visited flags are copied from the path to the nodes, where
 * the completion check reads them. The node list is indexed by cell, so it must match the grid the
 * path was made for.
 */
#include "games/circles/input_handler.h"

#include "app/game_host.h"
#include "games/circles/level_handler.h"
#include "games/circles/node_info.h"
#include "platform/anim/tween.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"

namespace zv::circles {

namespace {

const Color kResetGrey{0.5f, 0.5f, 0.5f, 1};
const Color kResetBlack{0, 0, 0, 1};

}  // namespace

void Input_Handler::Subscribe() {
  Slots().Add(hubs.input->delagateEventToResetAllInput, [this] { ResetSelectedNodeList(); });
  Slots().Add(hubs.levels->currentLevelGenerated, [this](LevelHandler_JoinCircles* level) { StartLevel(level); });
  // The level may have been built before this component joined the slot, so it fetches the current
  // one instead of waiting for the next build.
  if (nodes_.empty())
    if (std::vector<LevelHandler_JoinCircles*> levels = hubs.levels->getLevels.Raise(); !levels.empty() && levels[0])
      StartLevel(levels[0]);
}

void Input_Handler::StartLevel(LevelHandler_JoinCircles* level) {
  nodes_.clear();
  if (!level) return;
  for (Node_Info* n : level->Nodes()) nodes_.emplace_back(n);
  path_ = NodePath(NodeGrid::Of(level->meta));
  // Set after the assignment, since the new path has not been given a listener yet.
  path_.SetListener(this);
  startCount = false;
  RefreshResetControl();
}

Node_Info* Input_Handler::NodeOf(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(nodes_.size())) return nullptr;
  return nodes_[static_cast<std::size_t>(cell)].Get();
}

std::optional<int> Input_Handler::NodeAt(Vec2 p) const {
  // The first node containing the point wins; a point between nodes gives no value.
  for (const Ref<Node_Info>& n : nodes_)
    if (n && n->Contains(p)) return n->DotId;
  return std::nullopt;
}

void Input_Handler::Update() {
  if (GetScene().TimeScale() == 0) return;  // paused: the pause panel covers the board
  Input& input = Input::Of(GetScene());
  // A gesture that starts on a control or a panel over the board is not play.
  if (input.GetPointerDown(0)) pressOverUi_ = input.IsPointerOverUI();
  // The whole gesture is ignored, including its release frame, even if the finger slides onto the
  // board.
  if (pressOverUi_) {
    if (input.GetPointerUp(0)) pressOverUi_ = false;
    return;
  }
  Step(input.GetPointerDown(0), input.GetPointer(0), input.GetPointerUp(0), input.TouchCount(),
       input.PointerCanvasPosition());
}

void Input_Handler::Step(bool down, bool held, bool up, int touches, Vec2 point) {
  DelegateGameManager& game = *hubs.game;
  if (game.gaemPlayStarted) startCount = true;
  if (down && !game.gameCompleted && touches <= 1) path_.Press(NodeAt(point));
  if (held && !game.gameCompleted) {
    // The check runs before this frame's Hold and sees the flags written by the previous
    // SyncVisited. The node that completes the path is therefore counted on the next held frame.
    if (startCount) {
      startCount = false;
      game.delegateEventToHandleLevelCompletion.Raise();
    }
    // gameCompleted is tested again because the check just raised may have set it, and a solved
    // path must not grow. A second finger stops the path but not the check.
    if (touches <= 1 && !game.gameCompleted) path_.Hold(NodeAt(point));
  }
  if (up) path_.Release(game.gaemPlayStarted);
  SyncVisited();
  RefreshResetControl();
}

void Input_Handler::SyncVisited() {
  for (const Ref<Node_Info>& n : nodes_)
    if (n) n->visited = path_.Visited(n->DotId);
}

void Input_Handler::LineDrawn(int from, int to) {
  Node_Info* a = NodeOf(from);
  Node_Info* b = NodeOf(to);
  if (!a || !b) return;
  const Vec3 pa = a->Object().LocalPosition(), pb = b->Object().LocalPosition();
  hubs.lines->DrawLineFromStartToEnd.Raise({pa.x, pa.y}, {pb.x, pb.y});
}

void Input_Handler::LineRemoved() { hubs.lines->removeLine.Raise(true); }

void Input_Handler::Highlighted(int cell, bool on) {
  Node_Info* node = NodeOf(cell);
  if (!node || !node->blueDot) return;
  // Scales only the blue dot, so it does not compete with the pop-in tween on the node itself.
  Tween::ScaleTo(node->blueDot.Get(), on ? 1.1f : 1.0f, on ? 0.2f : 0.1f);
  if (on)
    if (GameHost* host = Host()) host->LightVibration();
}

void Input_Handler::Cleared(const std::vector<int>& cells) {
  for (int cell : cells)
    if (Node_Info* n = NodeOf(cell)) {
      n->ShowSolved(false);
      if (n->blueDot) n->blueDot->SetLocalScale(1);
    }
  hubs.lines->HideLine.Raise();
  hubs.lines->clearListOflines.Raise();
}

void Input_Handler::ResetGameState() {
  GetScene().SetTimeScale(1);
  // The listener stays attached, so Cleared also restores the node looks and removes the lines.
  path_.Clear();
  SyncVisited();
  RefreshResetControl();
}

void Input_Handler::ResetSelectedNodeList() {
  // Detached while clearing, so that Cleared does not touch the nodes or raise the line slots.
  path_.SetListener(nullptr);
  path_.Clear();
  path_.SetListener(this);
  startCount = false;
  RefreshResetControl();
}

void Input_Handler::RefreshResetControl() {
  // One pressed node is not enough: the control turns black and usable from the second node on.
  const bool enabled = path_.Cells().size() > 1 && !hubs.game->gameCompleted;
  if (resetButton) resetButton->interactable = enabled;
  if (resetText) resetText->color = enabled ? kResetBlack : kResetGrey;
}

}  // namespace zv::circles
