// Colour-vision checks: the dichromat simulation of Machado, Oliveira and Fernandes (2009) at
// severity 1.0, applied to linear RGB, and the CIEDE2000 difference of two colours in CIELAB
// (D65). Pure functions, any thread.
#pragma once

#include <array>

#include "games/common/colour_palettes/colour_palettes.h"

namespace zv::colour_vision {

enum class Sight { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Sight, 4> kSights{Sight::Normal, Sight::Protanopia, Sight::Deuteranopia, Sight::Tritanopia};
const char* SightName(Sight sight);

struct Lab {
  double l = 0, a = 0, b = 0;
};

// `colour` as seen with `sight`, in CIELAB.
Lab SeenAs(colour_palettes::Rgb colour, Sight sight);

// CIEDE2000 (kL = kC = kH = 1).
double DeltaE2000(const Lab& x, const Lab& y);

}  // namespace zv::colour_vision
