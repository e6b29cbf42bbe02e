// Text elements. Text is the UI label: it draws its string (rich tags parsed when richText) as one
// DrawKind::Text item filling its rect, in its colour times ctx.alpha; it does not catch the
// pointer unless raycastTarget is set. TextMesh is the same text in world space: a box of `size`
// world units centred on its object, painted by the cameras with sortingOrder.
// Both draw at the scene's larger-text scale (Scene::Accessibility().TextScale()).
// See TextBlock (text_block.h) for the shared fields. Main thread only.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/text_block.h"

namespace zv {

// No UI text is drawn below this size on the canvas (design pixels), whatever its settings.
inline constexpr float kMinCanvasFontSize = 28;

class Text : public Graphic, public TextBlock {
 public:
  Text() {
    raycastTarget = false;
    readableFloor_ = kMinCanvasFontSize;
  }

  // Unwrapped width and the height wrapped to the rect's width, at fontSize.
  Vec2 PreferredSize() const { return PreferredSizeFor(LocalRect().w); }
  // The font size drawn (best fit for the rect when bestFit).
  float DrawnFontSize() const { return FontSizeFor(LocalRect().Size()); }

  void Emit(DrawContext& ctx) const override;

 protected:
  float SceneTextScale() const override;
};

class TextMesh : public Renderer, public TextBlock {
 public:
  TextMesh();
  Color color = Color::White();
  Vec2 size{4, 1};  // world units

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Rect LocalBox() const { return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}; }
  Vec2 PreferredSize() const { return PreferredSizeFor(size.x); }

  void Emit(DrawContext& ctx) const override;

 protected:
  float SceneTextScale() const override;
};

}  // namespace zv
