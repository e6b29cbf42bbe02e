// The font faces the text system draws with, and the interface that says which code points a
// face can draw. Faces are indices into FontPaths order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zv {

enum class FontFace : uint8_t { Regular, Bold, ArabicRegular, ArabicBold, Emoji, Icons };
inline constexpr size_t kFontFaceCount = 6;

inline constexpr size_t FaceIndex(FontFace face) { return static_cast<size_t>(face); }
// Emoji and icons are drawn in their own colours / as symbols and have no bold variant.
inline constexpr bool IsTextFace(FontFace face) { return face <= FontFace::ArabicBold; }

class IGlyphCoverage {
 public:
  virtual ~IGlyphCoverage() = default;
  // True when `face` is loaded and has a glyph for `codePoint`.
  virtual bool Provides(FontFace face, char32_t codePoint) = 0;
};

}  // namespace zv
