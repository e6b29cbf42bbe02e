/*
 * Gathers the instruction texts and illustration functions of the training games into one list,
 * built on first use, and looks entries up by game value.
 */
#include "app/screens/how_to_play/how_to_play_content.h"

#include <vector>

#include "app/current_game.h"
#include "app/game_descriptor.h"

namespace zv::howto {

std::span<const HowToPlayContent> HowToPlayContents() {
  // Static storage keeps the returned span valid after the call.
  static const std::vector<HowToPlayContent> contents = [] {
    std::vector<HowToPlayContent> list;
    for (int game = 1; game <= kTrainingGameCount; ++game)
      if (const GameDescriptor* descriptor = FindGameByValue(game))
        list.push_back({game, descriptor->howToPlay, descriptor->illustrate});
    return list;
  }();
  return contents;
}

// Searches by value, since a game without a descriptor leaves no entry and shifts later positions.
const HowToPlayContent* FindHowToPlayContent(int game) {
  for (const HowToPlayContent& entry : HowToPlayContents())
    if (entry.game == game) return &entry;
  return nullptr;
}

}  // namespace zv::howto
