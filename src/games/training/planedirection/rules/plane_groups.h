// The groups of planes of Plane Direction. A group template is a formation of plane slots whose
// first slot holds the answer plane, flying the template's direction; the other planes are all
// turned to one heading drawn when the group is shown. Each formation comes with every answer
// slot it names and each of the four directions, so the answer plane turns up anywhere in a
// group. Slots are in plane spacings (kSlotSpacing canvas pixels); a template's placement range
// keeps the whole group inside the play area (kAreaHalfSize around its centre). Pure data and
// functions.
#pragma once

#include <string>
#include <vector>

#include "games/training/planedirection/rules/plane_swipe.h"

namespace zv {
class Random;
}

namespace zv::PlaneDirection {

inline constexpr float kSlotSpacing = 150;         // canvas pixels between neighbouring planes
inline constexpr float kPlaneSize = 124;           // canvas pixels
inline constexpr Vec2 kAreaHalfSize{480, 560};     // the play area around its centre

struct GroupTemplate {
  std::string name;
  DraggedDirection myDirection = DraggedDirection::Up;
  std::vector<Vec2> planes;  // slots; planes[0] is the answer plane
  float minX = 0, maxX = 0, minY = 0, maxY = 0;  // where the group's centre may go
};

// Every template, in a fixed order.
const std::vector<GroupTemplate>& GroupTemplates();

// One group as shown.
struct GroupDraw {
  int templateIndex = 0;
  Vec2 position;            // the group's centre, canvas pixels from the play area's centre
  float othersHeading = 0;  // degrees: 90, -90, 0 or 180
};

// Draws, in this order, the template (uniformly), x in minX..maxX, y in minY..maxY (both ends
// included) and k in 0..3, the heading of the other planes: 90 for k = 0, -90 for 1, 0 for 2,
// 180 for 3.
GroupDraw DrawGroup(Random& random);
// The heading of the k-th draw (k = 0 .. 3).
float HeadingOfDraw(int k);

}  // namespace zv::PlaneDirection
