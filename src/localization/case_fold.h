// Case-insensitive ordinal comparison of UTF-8 texts for the word-list lookup. Each code point is
// compared after simple Unicode case folding, applied to ASCII, Latin-1, Latin Extended-A, the
// Latin Extended-B pairs U+0200-U+0233, Latin Extended Additional, Greek and Cyrillic (with the
// Cyrillic Supplement); every other code point is compared as it is. Bytes that are not valid
// UTF-8 are compared byte for byte. Pure and thread-safe.
#pragma once

#include <string_view>

namespace zv {

// The simple case folding of `codePoint` inside the blocks above, `codePoint` itself elsewhere.
char32_t FoldCase(char32_t codePoint);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace zv
