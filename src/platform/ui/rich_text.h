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
// Markup for `runs` (the inverse of ParseRichText for texts without literal tags).
std::string ComposeRichText(const std::vector<TextRun>& runs);
// Right-to-left shaping that leaves the markup alone: the tags are parsed first, the text of the
// runs is shaped line by line as one paragraph (so letters join across a colour change), and every
// shaped character keeps the colour and weight of the run it came from. Text without
// right-to-left characters comes back unchanged.
std::string ShapeRichText(std::string_view text);

}  // namespace zv
