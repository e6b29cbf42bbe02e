/*
 * Applies one fixed set of text settings in place and returns the same object.
 */
#include "games/common/figure_text.h"

#include "app/theme.h"

namespace zv {

Text& StyleFigure(Text& text) {
  text.bold = true;
  text.richText = false;
  text.wrap = false;
  text.bestFit = true;
  text.minFontSize = theme::kMinTextSize;
  text.raycastTarget = false;
  return text;
}

}  // namespace zv
