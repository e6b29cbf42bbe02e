// UTF-8 <-> UTF-32 conversion that never reads past its input. Malformed, overlong, surrogate or
// out-of-range sequences decode to U+FFFD (one per bad byte); encoding writes U+FFFD for invalid
// code points.
#pragma once

#include <string>
#include <string_view>

namespace zv {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace zv
