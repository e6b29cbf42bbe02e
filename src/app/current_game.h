// The training games, numbered as stored in GameManager::gameName and LevelSelection::gameName.
// Their names are used verbatim in stored keys ("BestScore_" + name) and analytics texts.
#pragma once

#include <string>

namespace zv {

enum class CurrentGame : int {
  None = 0,
  CoffeeMaker = 1,
  MemoryPath = 2,
  RemindMatrix = 3,
  RecallTheBall = 4,
  ShapeJudgement = 5,
  QuickThinking = 6,
  NumberSequence = 7,
  PackUp = 8,
  MatchUp = 9,
  SpatialMatchUp = 10,
  DodirFood = 11,
  RationalCar = 12,
  TwistHoles = 13,
  PlaneDirection = 14,
  LaserBalls = 15,
  ColorHarmony = 16,
  IdenticalCards = 17,
  Billing = 18,
  DodirTwist = 19,
  MCQ = 20,
  TrueFalse = 21,
  InsectSmasher = 22,
  SpaceShapes = 23,
  DrawOneLine = 24,
};

inline constexpr int kTrainingGameCount = 24;

// The text form of a value ("MemoryPath": its descriptor's resource name); a value
// without a descriptor gives its number.
std::string CurrentGameName(int value);

}  // namespace zv
