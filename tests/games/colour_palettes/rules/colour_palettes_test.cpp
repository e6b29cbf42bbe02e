#include "games/common/colour_palettes/colour_palettes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "games/common/colour_palettes/colour_vision.h"

namespace zv {
namespace {

using colour_palettes::Rgb;
using namespace colour_vision;

// Two pieces that can meet in one level must stay at least this far apart (CIEDE2000) for every
// sight. About 2.3 is a just noticeable difference seen side by side; around 10 two swatches read
// as different colours at a glance, which is what telling pieces apart on a phone asks for (the
// marks on the pieces carry the kind as well).
constexpr double kMinimumDistance = 10.0;

std::string HexOf(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c));
  return text;
}

TEST(ColourVision, DeltaE2000MatchesPublishedPairs) {
  // Sharma, Wu and Dalal (2005), pairs 1, 7, 17 and 25.
  const struct {
    Lab x, y;
    double expected;
  } pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
  };
  for (const auto& p : pairs) EXPECT_NEAR(DeltaE2000(p.x, p.y), p.expected, 1e-4);
}

TEST(ColourVision, SimulationKeepsGreysAndMergesConfusedColours) {
  for (Sight sight : kSights) {
    const Lab white = SeenAs(0xFFFFFF, sight), black = SeenAs(0x000000, sight);
    EXPECT_NEAR(white.l, 100, 0.5) << SightName(sight);
    EXPECT_NEAR(black.l, 0, 0.5) << SightName(sight);
  }
  // A red and a green of like lightness, far apart for normal sight, nearly merge without
  // green-sensitive cones.
  const Rgb red = 0xB5651D, green = 0x6E8B00;
  EXPECT_GT(DeltaE2000(SeenAs(red, Sight::Normal), SeenAs(green, Sight::Normal)), 20);
  EXPECT_LT(DeltaE2000(SeenAs(red, Sight::Deuteranopia), SeenAs(green, Sight::Deuteranopia)), 10);
}

TEST(ColourBlindPalettes, PiecesOfOneLevelStayApartForEverySight) {
  const std::vector<colour_palettes::PaletteUse> palettes = colour_palettes::ColourBlindPalettes();
  ASSERT_FALSE(palettes.empty());
  for (const colour_palettes::PaletteUse& palette : palettes) {
    ASSERT_GE(palette.colours.size(), 2u) << palette.name;
    for (Sight sight : kSights) {
      for (std::size_t i = 0; i < palette.colours.size(); ++i) {
        for (std::size_t j = i + 1; j < palette.colours.size(); ++j) {
          const double distance =
              DeltaE2000(SeenAs(palette.colours[i], sight), SeenAs(palette.colours[j], sight));
          EXPECT_GE(distance, kMinimumDistance)
              << palette.name << ", " << SightName(sight) << ": pieces " << i << " " << HexOf(palette.colours[i])
              << " and " << j << " " << HexOf(palette.colours[j]) << " are " << distance << " apart";
        }
      }
    }
  }
}

TEST(ColourBlindPalettes, TintsAsDrawnStandOffTheirFaceAndKeepTheTextReadable) {
  // A see-through band blended over its face must still read as marked for every sight, and the
  // letters on it keep the 3:1 contrast asked of large text (they are bold, over half a cell high).
  const std::vector<colour_palettes::TintUse> tints = colour_palettes::ColourBlindTints();
  ASSERT_FALSE(tints.empty());
  for (const colour_palettes::TintUse& tint : tints) {
    for (std::size_t i = 0; i < tint.colours.size(); ++i) {
      for (Sight sight : kSights) {
        const double distance = DeltaE2000(SeenAs(tint.colours[i], sight), SeenAs(tint.face, sight));
        EXPECT_GE(distance, kMinimumDistance) << tint.name << ", " << SightName(sight) << ": piece " << i << " "
                                              << HexOf(tint.colours[i]) << " is " << distance << " from the face";
      }
      EXPECT_GE(colour_palettes::ContrastRatio(tint.colours[i], tint.ink), 3.0) << tint.name << ": piece " << i;
    }
  }
  EXPECT_EQ(colour_palettes::Blend(0xFF0000, 0x0000FF, 0.5), 0x800080u);
}

TEST(ColourBlindPalettes, PalettesHoldTheirGamesLargestLevels) {
  // Ball sort's hardest levels use 12 colours, flow up to 16 pairs, word search up to 13 words,
  // the car game 6 kinds.
  EXPECT_EQ(colour_palettes::ColourBlindPieces(colour_palettes::kBallSortColours).size(), 12u);
  EXPECT_EQ(colour_palettes::ColourBlindPieces(colour_palettes::kFlowColours).size(), 16u);
  EXPECT_EQ(colour_palettes::kWordSearchColours, 13);
  EXPECT_EQ(colour_palettes::ColourBlindPieces(colour_palettes::kRationalCarColours).size(), 6u);
  EXPECT_EQ(colour_palettes::ColourBlindPiece(colour_palettes::kColourBlindPieceCount), colour_palettes::ColourBlindPiece(0));
}

TEST(ColourBlindPalettes, MarkInkContrastsWithEveryPiece) {
  for (Rgb piece : colour_palettes::ColourBlindPieces()) {
    const Lab face = SeenAs(piece, Sight::Normal), ink = SeenAs(colour_palettes::MarkInk(piece), Sight::Normal);
    EXPECT_GE(std::abs(face.l - ink.l), 35) << HexOf(piece);
  }
  EXPECT_EQ(colour_palettes::MarkInk(0xFFCC00), 0x1B1F2Au);
  EXPECT_EQ(colour_palettes::MarkInk(0x0011DD), 0xFFFFFFu);
}

}  // namespace
}  // namespace zv
