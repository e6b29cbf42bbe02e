/*
 * Passes taps on a shape to the live Manager, which decides whether they count, and dresses the
 * revealed shape with a ring and an endless pulse.
 */
#include "games/training/spaceshapes/select_shape.h"

#include "games/training/spaceshapes/space_shapes_manager.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::SpaceShapes {

namespace {

constexpr float kHaloGrowth = 1.5f;
constexpr float kPulseSeconds = 0.25f;

}  // namespace

bool SelectShape::OnPointerClick(PointerEvent&) {
  if (Manager* manager = Manager::Instance.Get()) manager->OnShapeTapped(*this);
  return true;
}

void SelectShape::Reveal() {
  GameObject* shape = ObjectPtr();
  const Vec2 size = shape->Rect()->SizeDelta() * kHaloGrowth;
  Visual ring = Visual::MakeShape(ShapeKind::Ring, Color::White());
  ring.ringThickness = size.x * 0.07f;
  Image* halo = CreateImage(shape, "Halo", ring, {0.5f, 0.5f}, {}, size);
  // The halo reaches past the shape (128 wide gives 192), so it must not catch taps meant for its
  // neighbours.
  halo->raycastTarget = false;
  Tween::ScaleTo(shape, 1.25f, kPulseSeconds).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace zv::SpaceShapes
