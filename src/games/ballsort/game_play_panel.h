// zuballsort::GamePlayPanel: the play screen's buttons and texts (class-wide `ins`). Each time the
// play screen shows it writes the level number, shows the first-level hint `_lvlTutorial` only on
// level 1 and hides the loading cover; every frame the undo button is interactable exactly while
// the board has undo steps, the extra holder's lock shows while that button is used up, and the
// skip button shows `skipSimple` (hidden on the mode's last level, where there is nothing to skip
// to). The handlers pause, undo, add a holder, restart or skip (both rebuild through the hub) and
// go back to the hub. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv::zuballsort {

class GamePlayPanel : public Component {
 public:
  static Ref<GamePlayPanel> ins;

  Ref<Button> _undoBtn;
  Ref<Text> _lvlTxt;
  Ref<GameObject> _lvlTutorial, _loadingPanel;
  Ref<Button> skiplevel;
  Ref<Text> skipIcon;  // the skip button's image
  Ref<GameObject> skipSlot;  // the skip button with its caption (hidden together)
  std::string skipSimple;
  Ref<Button> holderAddBtn;
  Ref<GameObject> holderAddLock;
  Ref<GameObject> pauseScreen;
  std::vector<Ref<GameObject>> playButtons;  // shown again each time the screen shows


  void OnClickPause(bool status);
  void OnClickPauseOpen() { OnClickPause(true); }
  void OnClickPauseClose() { OnClickPause(false); }
  void OnClickUndo();
  void OnClickHolderAdd();
  void OnClickRestart();
  void OnClickSkip();
  void OnClickMenu();
  // The pause screen's way to the level list (the main menu screen).
  void OnClickLevels();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace zv::zuballsort
