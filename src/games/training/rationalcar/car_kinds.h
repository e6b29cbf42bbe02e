// How the kinds of car of Rediduva Zeri look: a colour and an emoji per kind letter
// (rules/road_network.h), shared by the cars and their stations, and the kind's name, which names
// the pictures of both (a car belongs to a station with the same picture name).
#pragma once

#include <string>

#include "platform/render/visual.h"

namespace zv::RationalCar {

struct KindLook {
  const char* name;   // "Red", "Blue", ...
  Color color;
  const char* emoji;  // the kind's sign, on the car's roof and the station's sign
};

// The look of kind `letter` (a grey "Unknown" for a letter that is no kind); with `colourBlind`
// the colour comes from the colour-blind palette (the emoji tells the kinds apart by shape).
KindLook LookOf(char letter, bool colourBlind = false);

}  // namespace zv::RationalCar
