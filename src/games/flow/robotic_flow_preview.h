// The level menu's preview of the selected level: its board in miniature (the dots on their
// cells, obstacles dark) beside its size and number of pairs. Rebuilt on every selection.
// Main thread only.
#pragma once

#include "games/flow/game_manager_robotic_flow.h"
#include "platform/ui/text.h"

namespace zv::ZuRoboticFlow {

class LevelPreview_RoboticFlow : public Component {
 public:
  Ref<GameObject> grid;  // holds the miniature's cells
  Ref<Text> SizeText, PairsCountText;

  void Show(const Level& level);
};

// Builds the preview under `card` and makes the manager show each selected level in it.
void BuildLevelPreview(GameObject* card, GameManager_RoboticFlow& manager);

}  // namespace zv::ZuRoboticFlow
