/*
 * Draws a visual into the object's rect, with its shadow beneath. Emit starts from DrawRect, which
 * narrows the rect to the content's aspect, then lets WindowCovering widen a full-canvas shape to
 * the window. It adds the shadow first and the visual last, using the Image's own colour and fill.
 * The aspect of a sprite comes from SpriteSize, which caches the last path it looked up.
 */
#include "platform/ui/image.h"

#include "platform/core/scene.h"
#include "platform/render/rect_bounds.h"
#include "platform/ui/png_size.h"

namespace zv {

namespace {
Image::SpritePathResolver& Resolver() {
  static Image::SpritePathResolver resolver;
  return resolver;
}

Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

Rect FitAspect(Rect r, float aspect) {
  if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
  // The rect is wider than the content, so the width shrinks: 200 x 100 with aspect 1 becomes 100
  // x 100, moved right by 50. Otherwise the height shrinks in the same way.
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}
}  // namespace

void Image::SetSpritePathResolver(SpritePathResolver resolver) { Resolver() = std::move(resolver); }

void Image::SetVisual(const Visual& v) {
  visual = v;
  color = v.color;
  fillMethod = v.fillMethod;
  fillAmount = Clamp01(v.fillAmount);
  fillOrigin = v.fillOrigin;
  fillClockwise = v.fillClockwise;
}

std::optional<std::pair<int, int>> Image::SpriteSize() const {
  if (visual.source != Visual::Source::Sprite) return std::nullopt;
  // The header is read again only when the sprite path changes. A failed read is cached too, so an
  // unreadable sprite is not retried on each draw.
  if (!cacheValid_ || cachedSprite_ != visual.sprite) {
    cachedSprite_ = visual.sprite;
    const auto& resolve = Resolver();
    cachedSize_ = PngSize(resolve ? resolve(visual.sprite) : visual.sprite);
    cacheValid_ = true;
  }
  return cachedSize_;
}

std::optional<float> Image::ContentAspect() const {
  if (visual.source == Visual::Source::Emoji) return 1.0f;
  if (auto size = SpriteSize()) return static_cast<float>(size->first) / static_cast<float>(size->second);
  return std::nullopt;
}

bool Image::SetNativeSize() {
  RectTransform* rt = RectTransformPtr();
  auto size = SpriteSize();
  if (!rt || !size) return false;
  rt->SetSize({static_cast<float>(size->first), static_cast<float>(size->second)});
  return true;
}

Rect Image::DrawRect() const {
  Rect r = LocalRect();
  if (!preserveAspect || visual.source == Visual::Source::Shape) return r;
  if (auto aspect = ContentAspect()) return FitAspect(r, *aspect);
  return r;
}

Rect Image::ShadowRect(Rect drawn) const {
  return Grow({drawn.x + shadow.offset.x, drawn.y + shadow.offset.y, drawn.w, drawn.h}, shadow.spread);
}

bool Image::ScreenBounds(const DrawContext& ctx, Rect& out) const {
  if (!RectTransformPtr()) return false;
  Rect r = LocalRect();
  if (shadow.enabled) {
    // The union with the plain rect is needed because an offset shadow may stick out on one side
    // only.
    Rect s = ShadowRect(DrawRect());
    float x0 = std::min(r.x, s.x), y0 = std::min(r.y, s.y);
    float x1 = std::max(r.x + r.w, s.x + s.w), y1 = std::max(r.y + r.h, s.y + s.h);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  out = TransformRectBounds(ctx.localToScreen, r);
  return true;
}

Rect Image::WindowCovering(Rect r) const {
  if (visual.source != Visual::Source::Shape || visual.shape == ShapeKind::Circle || visual.shape == ShapeKind::Ring)
    return r;
  const Viewport& vp = GetScene().GetViewport();
  const Rect window = vp.WindowInCanvas();
  const Vec2 canvas = vp.CanvasSize();
  if (window.w <= canvas.x + 0.5f && window.h <= canvas.y + 0.5f) return r;
  const Affine2& m = Object().WorldMatrix();
  // Mapping two opposite corners describes the rect only without rotation, skew or flipping, so
  // other transforms keep their rect.
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return r;
  const Vec2 lo = m.Apply({r.x, r.y}), hi = m.Apply({r.x + r.w, r.y + r.h});
  constexpr float kSlack = 0.5f;
  // The canvas is centred on the origin: at 1080 wide, the shape must reach from -540 to 540, give
  // or take half a unit, to count as covering it.
  if (lo.x > -canvas.x * 0.5f + kSlack || hi.x < canvas.x * 0.5f - kSlack || lo.y > -canvas.y * 0.5f + kSlack ||
      hi.y < canvas.y * 0.5f - kSlack)
    return r;
  // Drawing happens in local space, so the window's corners are mapped back through the object's
  // matrix.
  const Affine2 inverse = m.Inverse();
  const Vec2 a = inverse.Apply({window.x, window.y}), b = inverse.Apply({window.x + window.w, window.y + window.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void Image::Emit(DrawContext& ctx) const {
  Rect r = WindowCovering(DrawRect());
  if (shadow.enabled) {
    DrawItem& s = ctx.Add(DrawKind::Shape);
    s.rect = ShadowRect(r);
    bool round = visual.source == Visual::Source::Shape &&
                 (visual.shape == ShapeKind::Circle || visual.shape == ShapeKind::Ring);
    s.shape = round ? ShapeKind::Circle : ShapeKind::RoundedRect;
    float radius = visual.source == Visual::Source::Shape && visual.shape == ShapeKind::RoundedRect ? visual.cornerRadius : 0;
    // Growing the radius with the rect keeps the corners parallel to the image's: radius 20 and
    // spread 6 give 26.
    s.cornerRadius = radius + shadow.spread;
    s.softness = 2 * shadow.spread;
    s.color = shadow.color.WithAlpha(shadow.color.a * color.a * ctx.alpha);
  }
  // Works on a copy, because the colour and fill stored in visual may be out of date against the
  // Image's own fields.
  Visual v = visual;
  v.color = color;
  v.fillMethod = fillMethod;
  v.fillAmount = Clamp01(fillAmount);
  v.fillOrigin = fillOrigin;
  v.fillClockwise = fillClockwise;
  if (LaidOutMirrored()) {
    const MirroredFill m = MirrorFill(fillMethod, fillOrigin, fillClockwise);
    v.fillOrigin = m.origin;
    v.fillClockwise = m.clockwise;
  }
  DrawContext drawn = DirectionalContext(ctx);
  v.Emit(drawn, r);
}

}  // namespace zv
