/*
 * Stores a stroke's points and copies them to the line renderer late in the frame, while drawing
 * is on.
 */
#include "games/onegosketch/line_maker.h"

#include "games/onegosketch/sketch_look.h"

namespace zv {

void LineMaker::Awake() {
  if (LineRenderer* l = line.Get()) l->startWidth = l->endWidth = sketch_look::kStrokeWidth;
}

void LineMaker::SetUpLine(std::vector<Vec3> stroke) {
  points = std::move(stroke);
  isDrawLine = true;
}

void LineMaker::ResetPositionsAndStopDrawing() {
  isDrawLine = false;
  points.clear();
  if (LineRenderer* l = line.Get()) {
    l->SetPositionCount(0);
    l->SetEnabled(false);
  }
}

void LineMaker::LateUpdate() {
  LineRenderer* l = line.Get();
  if (!isDrawLine || !l) return;
  l->SetEnabled(true);
  // The comparison avoids handing an unchanged stroke to the renderer in each frame.
  if (l->positions != points) l->SetPositions(points);
}

}  // namespace zv
