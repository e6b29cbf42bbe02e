// A group of planes of Plane Direction on screen. BuildPlaneGroup creates "PlaneGroup" under the
// controller: its Direction (the template's answer and placement range), at the drawn position
// from `areaCentre`, with one emoji plane per slot of the template ("Plane0" first: the answer
// plane, flying the template's direction; the others turned to the drawn heading). It pops in.
// Direction::ShowJudged rings the answer plane in green or red and lifts it, so the player sees
// which plane it was. Canvas pixels, y up; the group keeps its layout under right-to-left
// languages. Main thread only.
#pragma once

#include "games/training/planedirection/rules/plane_groups.h"
#include "platform/core/scene.h"

namespace zv::PlaneDirection {

class Direction : public Component {
 public:
  DraggedDirection myDirection = DraggedDirection::Up;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  void ShowJudged(bool right);
};

// The rotation that shows the plane glyph flying `heading` degrees (0 = right).
float PlaneRotation(float heading);

GameObject* BuildPlaneGroup(GameObject* parent, const GroupTemplate& group, const GroupDraw& draw, Vec2 areaCentre);

}  // namespace zv::PlaneDirection
