// A UI image: draws a Visual (a shape, a PNG sprite or an emoji) into its rect, tinted by the
// Graphic colour, with an optional partial fill and an optional soft drop shadow.
//   - The Image's own colour and fill fields are what is drawn; SetVisual copies a Visual's colour
//     and fill settings into them (the copy in `visual` keeps only the content).
//   - fillAmount is clamped to 0..1 when set through SetFillAmount and when drawn.
//   - preserveAspect keeps sprites at their native aspect (read from the PNG header) and emoji
//     square, centred in the rect. Shapes always fill the rect.
//   - The shadow is a rounded rect (or circle) emitted before the image: offset, grown by
//     `spread` on each side, in the shadow colour times the image's alpha.
//   - A shape that covers the whole canvas (a backdrop, a dimming scrim) is drawn over the whole
//     window when the window is wider than the canvas (viewport: the content stays centred).
// Sprite paths go through the process-wide sprite path resolver (identity by default; the front
// end installs one that maps asset-relative paths to files) before their header is read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/visual.h"
#include "platform/ui/graphic.h"

namespace zv {

struct ImageShadow {
  bool enabled = false;
  Color color{0, 0, 0, 0.22f};
  Vec2 offset{0, -8};   // local units, y up
  float spread = 6;     // grows the shadow beyond the image on every side; the edge fades over twice this
};

class Image : public Graphic {
 public:
  Visual visual;  // content: source, shape, corner radius, ring thickness, polygon, sprite, emoji
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  ImageShadow shadow;

  // Takes the content of `v` and its colour and fill settings.
  void SetVisual(const Visual& v);

  float GetFillAmount() const override { return Clamp01(fillAmount); }
  void SetFillAmount(float amount) override { fillAmount = Clamp01(amount); }

  // Sizes the rect to the sprite's pixel size. False (and nothing changes) for shapes, emoji,
  // unreadable sprites or without a rect transform.
  bool SetNativeSize();
  // Width / height of the content when it has a native aspect (sprites, emoji).
  std::optional<float> ContentAspect() const;
  // The rect the content is drawn into (LocalRect, narrowed by preserveAspect).
  Rect DrawRect() const;

  void Emit(DrawContext& ctx) const override;
  // The rect's screen box, grown to take in the shadow.
  bool ScreenBounds(const DrawContext& ctx, Rect& out) const override;

  using SpritePathResolver = std::function<std::string(const std::string&)>;
  static void SetSpritePathResolver(SpritePathResolver resolver);

 private:
  std::optional<std::pair<int, int>> SpriteSize() const;
  Rect ShadowRect(Rect drawn) const;
  Rect WindowCovering(Rect drawn) const;
  mutable std::string cachedSprite_;
  mutable std::optional<std::pair<int, int>> cachedSize_;
  mutable bool cacheValid_ = false;
};

}  // namespace zv
