/*
 * Turns label and world-space text into draw items: FillItem supplies the shared fields, and each
 * Emit adds its own box, faded colour and mirroring or sorting order.
 */
#include "platform/ui/text.h"

#include "platform/core/scene.h"

namespace zv {

void Text::Emit(DrawContext& ctx) const {
  if (GetText().empty()) return;
  DrawContext drawn = DirectionalContext(ctx);
  DrawItem& item = drawn.Add(DrawKind::Text);
  FillItem(item, LocalRect(), color.WithAlpha(color.a * ctx.alpha));
  if (LaidOutMirrored()) item.align = MirroredAlign(item.align);
}

float Text::SceneTextScale() const { return GetScene().Accessibility().TextScale(); }

float TextMesh::SceneTextScale() const { return GetScene().Accessibility().TextScale(); }

TextMesh::TextMesh() {
  fontSize = 0.5f;
  minFontSize = 0.1f;
  maxFontSize = 10;
  // Sizes are world units here, so best fit needs fine steps: by default it searches 0.1 to 0.5.
  bestFitStep_ = 0.01f;
}

void TextMesh::Emit(DrawContext& ctx) const {
  if (GetText().empty()) return;
  DrawItem& item = ctx.Add(DrawKind::Text);
  FillItem(item, LocalBox(), color.WithAlpha(color.a * ctx.alpha));
  item.sortingOrder = sortingOrder;
}

}  // namespace zv
