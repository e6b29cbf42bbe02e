#include "games/training/colorharmony/rules/color_harmony_question.h"

#include "platform/services/random.h"

namespace zv::ColorHarmony {

// Inks dark enough to read on a white card, far apart in hue.
const std::array<PaletteColor, kPaletteSize> kPalette = {{
    {"Red", 0xE53935},
    {"Blue", 0x1E63E9},
    {"Green", 0x1E9A4B},
    {"Orange", 0xF57C00},
    {"Purple", 0x8E3CCB},
    {"Brown", 0x8B5A2B},
}};

bool YesIsRight(const Question& question) { return question.colorID == question.colorNameID; }

Question DrawQuestion(Random& random, int colourCount) {
  Question q;
  q.colorNameID = random.Range(0, colourCount);
  q.colorID = random.Range(0, colourCount);
  q.textID = random.Range(0, colourCount);
  return q;
}

}  // namespace zv::ColorHarmony
