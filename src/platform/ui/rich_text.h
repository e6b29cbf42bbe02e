// Rich text markup: <b>...</b> and <color=#RRGGBB>...</color> / <color=#RRGGBBAA>...</color>,
// nested. A closing tag closes the innermost open tag of the same kind only; unknown tags,
// malformed tags, unmatched closing tags and tags left open stay in the text as literal
// characters. Never throws. Tag names are lower case; hex digits either case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/draw_list.h"

namespace zv {

// Runs in order, adjacent runs with the same style merged, no empty runs.
std::vector<TextRun> ParseRichText(std::string_view text);
// The text without its (well-formed, matched) tags.
std::string StripRichText(std::string_view text);

}  // namespace zv
