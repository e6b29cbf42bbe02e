#include "games/common/colour_palettes/colour_palettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zv::colour_palettes {

namespace {

// Picked greedily, each the candidate farthest from those before it and from the light board
// faces under all four sights (the mint then made fresher, so its band tint stands off the white
// board for deuteranopes); the closest pair of the whole sequence is ΔE2000 10.2 apart.
constexpr std::array<Rgb, kColourBlindPieceCount> kPieces = {
    0xE53935,  // red
    0x0011DD,  // deep blue
    0x6699FF,  // cornflower
    0x663344,  // plum
    0xFFCC00,  // yellow
    0xBB7799,  // mauve
    0xA8E890,  // mint
    0x990022,  // crimson
    0x5566DD,  // indigo
    0xAA3377,  // berry
    0x009966,  // jade
    0x66DDFF,  // sky
    0xEE8811,  // orange
    0xEE99CC,  // rose
    0x77BB66,  // leaf
    0x886699,  // lilac
};

constexpr std::array<Rgb, kCirclesStates> kCirclesNodes = {
    0xB83A3A,  // wall
    0x2F80ED,  // open
    0xF2B600,  // joined
};

constexpr Rgb kInkDark = 0x1B1F2A;
constexpr Rgb kInkLight = 0xFFFFFF;

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(Rgb c) {
  const double r = Linear(((c >> 16) & 255) / 255.0), g = Linear(((c >> 8) & 255) / 255.0), b = Linear((c & 255) / 255.0);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

}  // namespace

double ContrastRatio(Rgb x, Rgb y) {
  const double a = Luminance(x), b = Luminance(y);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::span<const Rgb> ColourBlindPieces(int count) {
  const int n = std::clamp(count, 0, kColourBlindPieceCount);
  return std::span<const Rgb>(kPieces).first(static_cast<std::size_t>(n));
}

Rgb ColourBlindPiece(int index) {
  const int n = kColourBlindPieceCount;
  return kPieces[static_cast<std::size_t>(((index % n) + n) % n)];
}

Rgb MarkInk(Rgb piece) { return ContrastRatio(piece, kInkDark) >= ContrastRatio(piece, kInkLight) ? kInkDark : kInkLight; }

std::span<const Rgb> CirclesNodes() { return kCirclesNodes; }

Rgb Blend(Rgb over, Rgb under, double alpha) {
  Rgb out = 0;
  for (int shift : {16, 8, 0}) {
    const double a = (over >> shift) & 255, b = (under >> shift) & 255;
    out |= static_cast<Rgb>(std::lround(a * alpha + b * (1 - alpha))) << shift;
  }
  return out;
}

std::vector<PaletteUse> ColourBlindPalettes() {
  const auto list = [](std::span<const Rgb> colours) { return std::vector<Rgb>(colours.begin(), colours.end()); };
  return {
      {"ball sort balls", list(ColourBlindPieces(kBallSortColours))},
      {"flow dots", list(ColourBlindPieces(kFlowColours))},
      {"word search labels and band badges", list(ColourBlindPieces(kWordSearchColours))},
      {"car kinds", list(ColourBlindPieces(kRationalCarColours))},
      {"circles nodes", list(CirclesNodes())},
  };
}

std::vector<TintUse> ColourBlindTints() {
  std::vector<Rgb> bands;
  for (Rgb c : ColourBlindPieces(kWordSearchColours)) bands.push_back(Blend(c, kWordSearchBoardFace, kWordSearchBandAlpha));
  return {{"word search bands", std::move(bands), kWordSearchBoardFace, kWordSearchLetterInk}};
}

}  // namespace zv::colour_palettes
