// Splits a line of text into clusters (what is drawn as one unit: a character with its combining
// marks, or one emoji grapheme with its variation selectors, skin tones, ZWJ parts, keycap or
// flag pair) and picks the face for each: Arabic script → Arabic face, Font Awesome private-use
// icons → icon face, emoji → emoji face, anything else → the Latin face; bold runs use the bold
// variants. When the preferred face lacks the glyph, the first other face that has it is used.
// Pure; code point indices are into the UTF-32 input.
#pragma once

#include <string_view>
#include <vector>

#include "frontend/text/font_face.h"

namespace zv {

struct TextCluster {
  size_t begin = 0, end = 0;  // code point range [begin, end)
  FontFace face = FontFace::Regular;
  bool drawable = true;       // false when no loaded face has the glyph: it advances, draws nothing
};

// The face a code point prefers, before glyph coverage is considered.
FontFace PreferredFace(char32_t codePoint, bool bold);
bool IsEmojiBase(char32_t codePoint);
bool IsArabicScript(char32_t codePoint);

// Clusters of `text` (no line breaks expected) in order, covering it completely.
std::vector<TextCluster> SplitClusters(std::u32string_view text, bool bold, IGlyphCoverage& coverage);

}  // namespace zv
