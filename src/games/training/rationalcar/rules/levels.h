// The shipped levels of Rediduva Zeri, easiest first: from one switch and two kinds of car to
// several switches, three-way pieces and six kinds. Each level is its road network (a level line,
// road_network.h), the kinds of car it sends (letters, drawn uniformly), the seconds between two
// cars, the length of the level in seconds and the cars' speed in board units per second. Pure
// data.
#pragma once

#include <span>
#include <string_view>

namespace zv::RationalCar {

struct LevelSpec {
  std::string_view network;
  std::string_view kinds;
  float carGenTime = 4;
  float timer = 60;
  float speed = 1.2f;
};

std::span<const LevelSpec> Levels();

}  // namespace zv::RationalCar
