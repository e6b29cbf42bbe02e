// LineMaker: the player's stroke on a Ver Ev Iradaz board, one thick polyline with round caps and
// corners through the stroke's points (board-local canvas pixels). SetUpLine takes the points and
// starts drawing; every frame after all updates the line follows them while drawing;
// ResetPositionsAndStopDrawing hides and empties it. Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/render/line_renderer.h"

namespace zv {

class LineMaker : public Component {
 public:
  Ref<LineRenderer> line;
  bool isDrawLine = false;
  std::vector<Vec3> points;

  void SetUpLine(std::vector<Vec3> stroke);
  void ResetPositionsAndStopDrawing();

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace zv
