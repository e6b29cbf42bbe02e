/*
 * Turns a drawn group into scene objects and highlights its answer once judged. BuildPlaneGroup
 * copies the template's answer and range onto a Direction component and creates the planes in
 * template order. ShowJudged depends on that order, because it finds the answer plane as the first
 * child.
 */
#include "games/training/planedirection/plane_group_view.h"

#include <string>

#include "app/theme.h"
#include "hub/pop_in.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv::PlaneDirection {

namespace {

const char* const kPlane = "\xE2\x9C\x88\xEF\xB8\x8F";  // airplane
constexpr float kGlyphHeading = 45;                      // the glyph flies up and to the right
constexpr float kRingSize = kPlaneSize * 1.3f;

}  // namespace

// The glyph already points to 45 degrees, so that much is taken off: heading 90 needs a turn of
// 45, heading 0 needs -45 and heading 180 needs 135.
float PlaneRotation(float heading) { return heading - kGlyphHeading; }

void Direction::ShowJudged(bool right) {
  GameObject* plane = Object().Child(0);
  if (!plane) return;
  Visual ring = Visual::MakeShape(ShapeKind::Ring, right ? theme::kGood : theme::kBad);
  ring.ringThickness = 10;
  // The ring is a child of the plane, so it moves and scales with it: 161.2 pixels wide at first,
  // it ends at about 193 once the plane has grown to 1.2.
  Image* mark = CreateImage(plane, "Judged", ring, {0.5f, 0.5f}, {}, {kRingSize, kRingSize});
  mark->raycastTarget = false;
  mark->Object().SetLocalScale(0.6f);
  Tween::ScaleTo(&mark->Object(), 1.0f, 0.18f).SetEase(Ease::OutBack);
  Tween::ScaleTo(plane, 1.2f, 0.18f).SetEase(Ease::OutBack);
}

GameObject* BuildPlaneGroup(GameObject* parent, const GroupTemplate& group, const GroupDraw& draw, Vec2 areaCentre) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("PlaneGroup", parent);
  RectTransform* rect = root->AddComponent<RectTransform>();
  // A root without size makes the group's position its centre, from which the slots are measured.
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition(areaCentre + draw.position);
  rect->SetKeepsDirection(true);
  auto* direction = root->AddComponent<Direction>();
  direction->myDirection = group.myDirection;
  direction->minX = group.minX;
  direction->maxX = group.maxX;
  direction->minY = group.minY;
  direction->maxY = group.maxY;

  for (size_t i = 0; i < group.planes.size(); ++i) {
    // Slots become pixels here: slot (-1, 0) lies at (-150, 0) from the group's centre.
    Image* plane = CreateImage(root, "Plane" + std::to_string(i), Visual::MakeEmoji(kPlane), {0.5f, 0.5f},
                               group.planes[i] * kSlotSpacing, {kPlaneSize, kPlaneSize});
    plane->raycastTarget = false;
    // Index 0 takes the template's direction; the remaining planes share the drawn heading.
    plane->Object().SetLocalRotation(PlaneRotation(i == 0 ? HeadingOf(group.myDirection) : draw.othersHeading));
  }
  AddPopIn(root, 0.8f, 0.2f);
  return root;
}

}  // namespace zv::PlaneDirection
