// The Ver Ev Iradaz level generator: turns each catalogue sketch into a Picture (points merged
// where the path meets itself, segments in a seeded shuffled order so the list does not give the
// stroke away, a colour from the palette, hint parts along an Euler trail found afresh), proves
// it drawable and orders the levels from the fewest segments to the most. Deterministic for a
// seed; no shared state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/onegosketch/rules/picture.h"
#include "onegosketch/catalogue.h"

namespace zv::onegosketch {

inline constexpr std::uint32_t kShippedSeed = 20261225;

// The picture of one sketch, or nullopt with `error` naming the problem.
std::optional<Picture> BuildPicture(const PictureSketch& sketch, std::uint32_t seed, std::string& error);

// Every catalogue picture as a level, in play order; `error` names the first sketch that failed.
std::vector<Picture> GenerateLevels(std::uint32_t seed, std::string& error);

}  // namespace zv::onegosketch
