// WordSearchMenu: the word search menu and its paged level list, on the shared puzzle level menu
// pieces in their five-icon variant (one icon shows per button). Levels below the stored
// "LevelCompleted" mark are completed, the level at the mark is open and selected, the others
// locked. A press on an open level stores it as "WordhuntingLevel" and selects it (a completed one
// offers "Replay Game", an open one "Start Game"); a press on a locked one only redraws the locked
// and completed buttons. The label reads "(" + level + "/" + total + ")". Main thread only.
#pragma once

#include <vector>

#include "games/common/level_menu/grid_info.h"
#include "games/common/level_menu/level_select_button.h"
#include "platform/core/object.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/text.h"

namespace zv {

class WordSearchMenu;

class WordSearchLevelButton : public LevelSelectButton {
 public:
  bool completed = false;
  bool locked = true;
  void btnSelectLevel() override;
};

class WordSearchMenu : public Component {
 public:
  GameObject* (*levelButton)(GameObject* parent) = nullptr;  // one level button
  int totalLevelsToInstantiate = 0;
  Ref<GameObject> levelsContainer;
  std::vector<Ref<WordSearchLevelButton>> levels;
  std::vector<Ref<GridInfo>> gridPanel;
  Ref<PagedSnapScroller> pager;
  Ref<Text> levelNumberTextForMainScreen, startGameBtnText;
  Ref<GameObject> mainMenuScreen;

  void CheckIfUnlockedLevel(int n);
  void ChangeLevelNumberOnSelection(int n);
  void SelectLevel(WordSearchLevelButton& button);
  void StartGame();
  WordSearchLevelButton* Button(int index) const;  // 0-based, or null

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InstantiateLevel();
  void ShowStartText(bool replay);
  void ShowPageOf(int index);
};

}  // namespace zv
