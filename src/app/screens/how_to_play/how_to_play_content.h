// What each how-to-play panel says and shows: per training game (CurrentGame 1..24, in order) two
// to four instruction lines in the source language and the function that builds and animates its
// illustration on a TutorialStage, taken from the games' descriptors. Title, emoji and category
// colour come from the game catalog.
#pragma once

#include <array>
#include <span>

namespace zv::howto {

class TutorialStage;

struct HowToPlayContent {
  int game;                            // CurrentGame value
  std::array<const char*, 4> lines;    // instruction lines; unused slots are null
  void (*illustrate)(TutorialStage&);  // props and motion of "TutorialAnim"
};

std::span<const HowToPlayContent> HowToPlayContents();
// The entry of CurrentGame value `game`, or null.
const HowToPlayContent* FindHowToPlayContent(int game);

}  // namespace zv::howto
