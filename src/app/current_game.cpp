#include "app/current_game.h"

#include <array>

namespace zv {

std::string CurrentGameName(int value) {
  static constexpr std::array<const char*, kTrainingGameCount + 1> kNames = {
      "None",         "CoffeeMaker",    "MemoryPath",     "RemindMatrix", "RecallTheBall",
      "ShapeJudgement", "QuickThinking", "NumberSequence", "PackUp",       "MatchUp",
      "SpatialMatchUp", "DodirFood",     "RationalCar",    "TwistHoles",   "PlaneDirection",
      "LaserBalls",   "ColorHarmony",   "IdenticalCards", "Billing",      "DodirTwist",
      "MCQ",          "TrueFalse",      "InsectSmasher",  "SpaceShapes",  "DrawOneLine"};
  if (value < 0 || value > kTrainingGameCount) return std::to_string(value);
  return kNames[static_cast<size_t>(value)];
}

}  // namespace zv
