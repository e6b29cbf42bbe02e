#include "platform/ui/text.h"

namespace zv {

void Text::Emit(DrawContext& ctx) const {
  if (GetText().empty()) return;
  FillItem(ctx.Add(DrawKind::Text), LocalRect(), color.WithAlpha(color.a * ctx.alpha));
}

TextMesh::TextMesh() {
  fontSize = 0.5f;
  minFontSize = 0.1f;
  maxFontSize = 10;
  bestFitStep_ = 0.01f;
}

void TextMesh::Emit(DrawContext& ctx) const {
  if (GetText().empty()) return;
  DrawItem& item = ctx.Add(DrawKind::Text);
  FillItem(item, LocalBox(), color.WithAlpha(color.a * ctx.alpha));
  item.sortingOrder = sortingOrder;
}

}  // namespace zv
