/*
 * Turns one sampled number into a write on an object or its renderer. A switch on the property
 * picks the setter; a setter for a single axis or channel reads the whole vector or colour,
 * replaces one component and writes it back, so the other components keep their values.
 */
#include "platform/anim/animated_property.h"

#include "platform/core/rect_transform.h"
#include "platform/render/renderer.h"

namespace zv {

namespace {

void SetPositionAxis(GameObject& o, int axis, float v) {
  Vec3 p = o.LocalPosition();
  float& slot = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
  // An exact compare is enough here: it only has to catch a track that holds the same value from
  // frame to frame and spare the setter call.
  if (slot == v) return;
  slot = v;
  o.SetLocalPosition(p);
}

// An object without a rect falls back to its local position, so an anchored track still moves it;
// axis is 0 or 1, which means x or y on both paths.
void SetAnchoredAxis(GameObject& o, int axis, float v) {
  RectTransform* rt = o.Rect();
  if (!rt) return SetPositionAxis(o, axis, v);
  Vec2 p = rt->AnchoredPosition();
  (axis == 0 ? p.x : p.y) = v;
  rt->SetAnchoredPosition(p);
}

void SetScaleAxis(GameObject& o, int axis, float v) {
  Vec3 s = o.LocalScale();
  float& slot = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
  if (slot == v) return;
  slot = v;
  o.SetLocalScale(s);
}

void SetColorChannel(Renderer* r, int channel, float v) {
  if (!r) return;
  Color c = r->GetColor();
  float& slot = channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a;
  if (slot == v) return;
  slot = v;
  r->SetColor(c);
}

}  // namespace

void ApplyAnimatedProperty(GameObject& o, Renderer* r, AnimProperty property, float v) {
  switch (property) {
    case AnimProperty::LocalPositionX: return SetPositionAxis(o, 0, v);
    case AnimProperty::LocalPositionY: return SetPositionAxis(o, 1, v);
    case AnimProperty::LocalPositionZ: return SetPositionAxis(o, 2, v);
    case AnimProperty::AnchoredPositionX: return SetAnchoredAxis(o, 0, v);
    case AnimProperty::AnchoredPositionY: return SetAnchoredAxis(o, 1, v);
    case AnimProperty::ScaleX: return SetScaleAxis(o, 0, v);
    case AnimProperty::ScaleY: return SetScaleAxis(o, 1, v);
    case AnimProperty::ScaleZ: return SetScaleAxis(o, 2, v);
    case AnimProperty::ScaleUniform:
      if (o.LocalScale() != Vec3{v, v, v}) o.SetLocalScale(v);
      return;
    case AnimProperty::RotationZ:
      if (o.LocalRotation() != v) o.SetLocalRotation(v);
      return;
    case AnimProperty::ColorR: return SetColorChannel(r, 0, v);
    case AnimProperty::ColorG: return SetColorChannel(r, 1, v);
    case AnimProperty::ColorB: return SetColorChannel(r, 2, v);
    case AnimProperty::ColorA: return SetColorChannel(r, 3, v);
    case AnimProperty::Fill:
      if (r && r->GetFillAmount() != v) r->SetFillAmount(v);
      return;
    // The sampled float is cut at 0.5: 0.5 and above activates, 0.49 deactivates.
    case AnimProperty::Active: o.SetActive(v >= 0.5f); return;
  }
}

}  // namespace zv
