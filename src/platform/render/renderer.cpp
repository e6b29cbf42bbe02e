#include "platform/render/renderer.h"

#include "platform/core/rect_transform.h"

namespace zv {

bool Renderer::HitTest(Vec2 worldPoint) const {
  const RectTransform* rt = Object().Rect();
  return rt && rt->ContainsWorldPoint(worldPoint);
}

}  // namespace zv
