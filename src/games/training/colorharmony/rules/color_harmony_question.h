// The questions of Color Harmony: the first word names a colour, the second word is a colour name
// printed in an ink. The answer is yes exactly when the first word's meaning is the second word's
// ink; the second word's text never decides it. The palette pairs each name with its ink, in the
// same order. Drawing takes the meaning, then the ink, then the printed text, each uniform over
// the palette and independent of the others, so yes is right with probability 1 / kPaletteSize.
// Pure functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zv {
class Random;
}

namespace zv::ColorHarmony {

struct PaletteColor {
  const char* name;   // shown as is, never translated
  std::uint32_t ink;  // 0xRRGGBB
};

inline constexpr int kPaletteSize = 6;
extern const std::array<PaletteColor, kPaletteSize> kPalette;

struct Question {
  int colorNameID = 0;  // the colour the first word names
  int colorID = 0;      // the ink of the second word
  int textID = 0;       // the colour name the second word reads
};

// Yes is right when the meaning of the first word is the ink of the second.
bool YesIsRight(const Question& question);

// Meaning, ink and printed text, in this order, each uniform in 0 .. colourCount - 1.
Question DrawQuestion(Random& random, int colourCount = kPaletteSize);

}  // namespace zv::ColorHarmony
