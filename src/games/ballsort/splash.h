// zuballsort::Splash: on the ball sort root object. When the root first becomes active it writes
// ball sort's first-start defaults ("UndoCount" 3, "HolderAddBtnUsed" 1, "HolderAddBtnCanBeUsed"
// 0, "TotalLevelsUnlocked" 1, "LastLevelPlayed" 1, each only when absent), sets the main menu's
// level counter to "(" + TotalLevelsUnlocked + "/" + (levels + 1) + ")", shows `MainMenu`, hides
// `LoadingMenu`, builds the Easy level list and reports a refused level file through the hub's
// message. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv::zuballsort {

class Splash : public Component {
 public:
  Ref<GameObject> MainMenu, LoadingMenu;

 protected:
  void Start() override;
};

// The text shown when a level file was refused.
inline constexpr const char* kLevelFileRefused = "Some levels could not be loaded.";

}  // namespace zv::zuballsort
