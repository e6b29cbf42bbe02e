// GameDescriptor: everything the hub knows about one game, declared once next to the game's code
// (games/<game>/..._descriptor.cpp; games not built yet in games/coming_soon/). The hub derives
// its catalog and cards, the how-to-play panels, the remote configuration's keys, the rows of the
// start/restart/exit tables, the names of CurrentGame values, the stored-key scheme, the
// registry of templates, the camera an opened game is drawn with and the restart of a game it
// builds again from GameDescriptors(), the one list of games (games/game_list.cpp).
// Descriptors are constant data; any thread.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/game_catalog.h"

namespace zv {

class GameObject;
namespace howto {
class TutorialStage;
}

// How a downloaded configuration treats a game's card key.
enum class RemoteKey {
  None,      // not read
  Listed,    // an integer position in its category's reorderable list
  ReadOnly,  // read and type-checked, placing nothing
};

// How a training game's best score and best statistic are stored.
enum class KeyScheme {
  None,      // the game stores none (or is not built yet)
  Prefixed,  // "BestScore_" + name, "BestStat_" + name
  Suffixed,  // name + "_BestScore", name + "_BestStat"
};

// Row of a game that the start/restart/exit tables do not list.
inline constexpr int kNoTableRow = 100;

struct GameDescriptor {
  HubGame card;                                          // hub button, category, value, resource
  const char* howToPlayPanel = nullptr;                  // training games: panel object name
  std::array<const char*, 4> howToPlay{};                // instruction lines; unused slots null
  void (*illustrate)(howto::TutorialStage&) = nullptr;   // props and motion of "TutorialAnim"
  KeyScheme keyScheme = KeyScheme::None;
  RemoteKey remoteKey = RemoteKey::None;
  int tableRow = kNoTableRow;                            // lower rows match first
  GameObject* (*build)(GameObject* parent) = nullptr;    // the template; null: "Coming soon"
  bool ownCamera = false;                                // brings its own world camera: the hub's hides
  const char* rebuildStart = nullptr;                    // rebuilt through the hub: the button then pressed
};

// Every game, in category order and, inside a category, in the hub's built-in order. Defined by
// the games layer.
std::span<const GameDescriptor* const> GameDescriptors();

// The descriptor of card key `key`, of CurrentGame value `currentGame` (not 0) or of resource
// name `resource`, or null.
const GameDescriptor* FindGameByKey(std::string_view key);
const GameDescriptor* FindGameByValue(int currentGame);
const GameDescriptor* FindGameByResource(std::string_view resource);

}  // namespace zv
