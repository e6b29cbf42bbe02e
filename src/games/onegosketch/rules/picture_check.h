// Whether a picture can ship: points inside the board and apart from each other, every point on
// a segment, no segment of zero length, named twice or passing over another point, one connected
// piece with an Euler trail, and hint parts numbering a trail that draws every segment once.
// Returns the first reason it cannot ("segment 4 (3-3) has zero length"), empty when it can.
// Pure; any thread.
#pragma once

#include <string>

#include "games/onegosketch/rules/picture.h"

namespace zv::onegosketch {

std::string CheckDrawable(const Picture& picture);

}  // namespace zv::onegosketch
