// RtlShaper: prepares right-to-left text (Arabic, Hebrew, ...) for a renderer that draws code
// points left to right without its own shaping. Each line (split on '\n') that contains RTL
// characters is laid out with FriBidi on an RTL paragraph: Arabic letters are joined and replaced
// by their presentation forms (with lam-alef ligatures), mirrored characters are mirrored, and the
// result is in visual order, so Latin runs inside keep their reading order. Lines without RTL
// characters keep their characters, and text without any comes back byte for byte; elsewhere
// invalid UTF-8 becomes U+FFFD. Pure and thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

class RtlShaper {
 public:
  static std::string Shape(std::string_view utf8);
  // One line (no '\n') in visual, shaped form. When `visualToLogical` is given it receives, for
  // each code point of the result, the index of the logical code point it came from.
  static std::u32string ShapeLine(std::u32string_view logical, std::vector<std::size_t>* visualToLogical = nullptr);
  static bool ContainsRtl(std::string_view utf8);
  static bool ContainsRtl(std::u32string_view text);
};

}  // namespace zv
