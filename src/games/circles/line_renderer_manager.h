// LineRendererManager: the lines of the path, answering the line hub. A line is a two-point
// segment between two node centres (in the board container's space) with round ends over a wider soft glow, so the
// segments of a path join into one smooth stroke. allLine are the lines of the current path, in
// order; lines taken off are hidden and reused, never destroyed while the sub-app lives.
// Main thread only.
#pragma once

#include <vector>

#include "games/circles/event_hubs.h"
#include "platform/render/line_renderer.h"

namespace zv::circles {

class LineRendererManager : public CirclesComponent {
 public:
  Ref<GameObject> linesParent;  // under the nodes, in the board's canvas space
  std::vector<Ref<GameObject>> allLine;

  void DrawLineFromStartToEnd(Vec2 from, Vec2 to);
  void removeLine();
  void clearListOflines();
  void HideLine();
  void changeLineMaterial();
  int HiddenLineCount() const;

 protected:
  void Subscribe() override;

 private:
  GameObject* TakeLine();
  static void Paint(GameObject& line, bool solved);
  std::vector<Ref<GameObject>> made_;
};

}  // namespace zv::circles
