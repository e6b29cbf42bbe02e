/*
 * Tells how far apart two colours look, for normal sight or a simulated colour deficiency. SeenAs
 * decodes sRGB to linear light, applies the matrix of the chosen sight and converts the result to
 * CIE Lab; DeltaE2000 then takes two such Lab values and returns their CIEDE2000 difference. Both
 * colours must be seen with the same sight for the distance to mean anything. The functions keep
 * no state.
 */
#include "games/common/colour_palettes/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::colour_vision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row, as in the other two matrices, sums to 1 within rounding (0.367322 + 0.860646 -
// 0.227968 = 1), so white and greys look the same under every sight.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double LabF(double t) {
  constexpr double d = 6.0 / 29;
  return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// In degrees from 0 up to 360, with 0 for a grey; b = -1 and a = 0 give -90, returned as 270.
double Hue(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = std::atan2(b, a) * 180 / std::numbers::pi;
  return h < 0 ? h + 360 : h;
}

}  // namespace

const char* SightName(Sight sight) {
  switch (sight) {
    case Sight::Normal: return "normal sight";
    case Sight::Protanopia: return "protanopia";
    case Sight::Deuteranopia: return "deuteranopia";
    case Sight::Tritanopia: return "tritanopia";
  }
  return "?";
}

Lab SeenAs(colour_palettes::Rgb colour, Sight sight) {
  std::array<double, 3> rgb{Linear(((colour >> 16) & 255) / 255.0), Linear(((colour >> 8) & 255) / 255.0),
                            Linear((colour & 255) / 255.0)};
  const Matrix* m = sight == Sight::Protanopia     ? &kProtanopia
                    : sight == Sight::Deuteranopia ? &kDeuteranopia
                    : sight == Sight::Tritanopia   ? &kTritanopia
                                                   : nullptr;
  if (m) {
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) {
      double v = 0;
      for (int j = 0; j < 3; ++j) v += (*m)[i][j] * rgb[j];
      // The matrices have negative entries, so a mix can leave the range 0 to 1: pure blue under
      // protanopia gives red -0.204868, cut to 0.
      out[i] = std::clamp(v, 0.0, 1.0);
    }
    rgb = out;
  }
  const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
  // Dividing by the D65 white makes linear (1, 1, 1) come out as L 100 with a and b 0.
  const double fx = LabF(x / 0.95047), fy = LabF(y), fz = LabF(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Lab& x, const Lab& y) {
  const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double c1p = std::hypot(a1, x.b), c2p = std::hypot(a2, y.b);
  const double h1 = Hue(x.b, a1), h2 = Hue(y.b, a2);
  const bool grey = c1p * c2p == 0;

  double dh = grey ? 0 : h2 - h1;
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  const double dL = y.l - x.l, dC = c2p - c1p;
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));

  const double lMean = (x.l + y.l) / 2, cpMean = (c1p + c2p) / 2;
  double hMean = h1 + h2;
  // With a grey the sum is kept, which is the other colour's hue since a grey's is 0. Hues on
  // either side of 0 are averaged across it: 350 and 20 give (370 - 360) / 2 = 5, not 185.
  if (!grey) hMean = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
  const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                   0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cp7 = std::pow(cpMean, 7);
  const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double sL = 1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
  const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
  // Couples the chroma and hue differences for blues: dTheta peaks at 30 degrees when the mean hue
  // is 275 and fades to almost nothing far from it.
  const double rT = -std::sin(Radians(2 * dTheta)) * rC;
  const double l = dL / sL, c = dC / sC, h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

}  // namespace zv::colour_vision
