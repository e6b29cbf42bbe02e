/*
 * Maps a kind letter to its name, colour and emoji through a fixed table.
 */
#include "games/training/rationalcar/car_kinds.h"

#include "games/common/colour_palettes/colour_palettes.h"
#include "games/training/rationalcar/rules/road_network.h"

namespace zv::RationalCar {

KindLook LookOf(char letter, bool colourBlind) {
  // Rows must follow the order of KindIndex, which picks the row and also the entry of the
  // colour-blind palette.
  static const KindLook kLooks[] = {
      {"Red", Color::Hex(0xE74C3C), "🍓"},    {"Blue", Color::Hex(0x3D7BF7), "💧"},
      {"Green", Color::Hex(0x27AE60), "🍀"},  {"Yellow", Color::Hex(0xF5B700), "⭐"},
      {"Purple", Color::Hex(0x9B59B6), "🍇"}, {"Orange", Color::Hex(0xF2792B), "🍊"},
  };
  const int index = KindIndex(letter);
  if (index < 0) return {"Unknown", Color::Hex(0x8A90A0), "❔"};
  KindLook look = kLooks[index];
  // Only the colour changes; name and emoji stay.
  if (colourBlind) look.color = Color::Hex(colour_palettes::ColourBlindPieces(colour_palettes::kRationalCarColours)[static_cast<std::size_t>(index)]);
  return look;
}

}  // namespace zv::RationalCar
