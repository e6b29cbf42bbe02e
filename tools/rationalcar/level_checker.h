// Proves the levels of Rediduva Zeri playable: each level line reads as a network, its clock,
// car interval and speed are positive, and every kind of car it sends reaches a station of its
// own kind under some setting of the switches (the route's setting is found, then a car of that
// kind is driven under it until it arrives).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/training/rationalcar/rules/levels.h"

namespace zv::RationalCar {

// The problems of one level; empty when it is proven playable.
std::vector<std::string> CheckLevel(const LevelSpec& level);
// Problems of every level, each prefixed with "level N: ".
std::vector<std::string> CheckLevels(std::span<const LevelSpec> levels);

}  // namespace zv::RationalCar
