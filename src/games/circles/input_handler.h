// Input_Handler: turns the finger into the path (rules/node_path.h) every frame: press, hold and
// release in that order on the node under the primary pointer, only while the level is not solved
// and one finger is down. While play is on, each held frame first raises the completion check.
// The path's lines go out through the line hub, the node taken next grows a little with a light
// haptic, and the reset control (ResetGameState) is grey and disabled while the path has fewer than
// two nodes. A new level (currentLevelGenerated) starts an empty path on its grid. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "games/circles/event_hubs.h"
#include "games/circles/rules/node_path.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv::circles {

class Input_Handler : public CirclesComponent, private PathListener {
 public:
  Ref<Button> resetButton;
  Ref<Text> resetText;
  bool startCount = false;

  const NodePath& Path() const { return path_; }
  // The reset control: clears the path and the looks of its nodes.
  void ResetGameState();
  // The input hub's reset: an empty path, the nodes left as they are.
  void ResetSelectedNodeList();
  // One frame of input at a canvas point (Update feeds the pointer; tests may call it).
  void Step(bool down, bool held, bool up, int touches, Vec2 canvasPoint);

 protected:
  void Update() override;
  void Subscribe() override;

 private:
  void LineDrawn(int from, int to) override;
  void LineRemoved() override;
  void Highlighted(int cell, bool on) override;
  void Cleared(const std::vector<int>& cells) override;
  void StartLevel(LevelHandler_JoinCircles* level);
  std::optional<int> NodeAt(Vec2 canvasPoint) const;
  Node_Info* NodeOf(int cell) const;
  void SyncVisited();
  void RefreshResetControl();

  NodePath path_;
  std::vector<Ref<Node_Info>> nodes_;
  bool pressOverUi_ = false;
};

}  // namespace zv::circles
