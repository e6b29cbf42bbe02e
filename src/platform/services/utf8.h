// UTF-8 <-> UTF-32 conversion that never reads past its input. Malformed, overlong, surrogate or
// out-of-range sequences decode to U+FFFD (one per bad byte); encoding writes U+FFFD for invalid
// code points.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

// Decodes the sequence starting at text[i] (i < text.size()) and moves i past it; a malformed,
// overlong, surrogate or out-of-range sequence gives nullopt and moves i by one byte.
std::optional<char32_t> DecodeUtf8At(std::string_view text, std::size_t& i);
// The whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace zv
