/*
 * Maps colour indices and board tints to the colours drawn, for the normal and the colour-blind
 * palette.
 */
#include "games/flow/robotic_flow_look.h"

#include "games/common/colour_marks.h"

namespace zv::ZuRoboticFlow::look {

namespace {

constexpr unsigned kPalette[kMaxColours] = {
    0xE53935,  // red
    0x1E63E9,  // blue
    0x2BB24C,  // green
    0xFDC500,  // yellow
    0xFB7A00,  // orange
    0x00BCD4,  // cyan
    0xE91E8C,  // pink
    0x7E3FD0,  // purple
    0x8D5B3E,  // brown
    0x9CCC10,  // lime
    0x1A237E,  // navy
    0x00897B,  // teal
    0x78849A,  // grey
    0xF48FB1,  // rose
    0x8B1A1A,  // maroon
    0xB39DDB,  // lavender
};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

// The range check comes first because the index goes straight into kPalette; an index outside it
// gives the obstacle colour in both modes.
Color DotColour(int colour, bool colourBlind) {
  if (colour < 0 || colour >= kMaxColours) return kObstacle;
  return colourBlind ? ColourBlindColour(colour) : Color::Hex(kPalette[colour]);
}

// For red over a free cell the green channel becomes 240 + (57 - 240) * 0.34, about 178.
Color HeldCell(int colour, bool colourBlind) { return Mix(kFreeCell, DotColour(colour, colourBlind), 0.34f); }

Color CellColour(int tint, bool colourBlind) { return tint == kWhite ? kFreeCell : HeldCell(tint, colourBlind); }

}  // namespace zv::ZuRoboticFlow::look
