// The look of the large figures of the question screens (numbers, signs, short words) that must
// stay on one line: bold, plain text (no markup), unwrapped, shrunk to fit their box down to the
// theme's smallest size, letting taps through. Main thread only.
#pragma once

#include "platform/ui/text.h"

namespace zv {

Text& StyleFigure(Text& text);

}  // namespace zv
