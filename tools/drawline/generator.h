// The Rada Raz Evez level generator: seeded, so the same seed always gives the same levels. Each
// level is a crossing-free drawing of a connected graph on the board, with its points apart, no
// edge passing close to a point it does not end at and no two edges at a point at a sharp angle,
// and none or two points of odd degree, so one stroke draws it. The set starts with a triangle
// and grows in points and edges; the later levels are dense and have two odd points (the stroke
// must start at one of them). Levels come sorted by difficulty (edges, then odd points). A level
// that cannot be made (rare: every layout tried was refused) is left out, so the set may hold
// fewer than `count`.
#pragma once

#include <cstdint>
#include <vector>

#include "games/drawline/rules/draw_one_line_levels.h"

namespace zv::drawline {

inline constexpr int kGeneratedLevelCount = 160;
inline constexpr std::uint32_t kDefaultLevelSeed = 2024;

std::vector<Level> GenerateLevels(int count = kGeneratedLevelCount, std::uint32_t seed = kDefaultLevelSeed);

}  // namespace zv::drawline
