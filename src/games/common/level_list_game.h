// The template root of a training game played level by level from the hub's level list: the root
// (named `key`) with its LevelSelection (one level template per level), the game background, the
// start screen with the level list and the results screen, with the wiring they need checked.
#pragma once

#include <functional>

#include "platform/core/object.h"

namespace zv {

struct LevelListGame {
  const char* key;     // the hub card's key and the root's name
  int gameName;        // a CurrentGame value
  int category;        // a theme category
  const char* statLabel;
  int levelCount;
  std::function<GameObject*(GameObject* parent, int index)> buildLevel;
  bool unlockAllLevels = false;  // for a game that writes no unlock key of its own
};

GameObject* BuildLevelListGame(GameObject* parent, const LevelListGame& game);

}  // namespace zv
