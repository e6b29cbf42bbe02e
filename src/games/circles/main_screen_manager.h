// The level menu of Vuva zav Everara: MainScreenManager builds the level list once, when it
// first becomes active (one five-icon tile a level of the file, the count from the level hub,
// spread over the shared GridInfo pages), applies the stored keys (CheckIfUnlockedLevel: solved
// levels completed, every unlocked or solved level open, the open unsolved level selected and
// named by "Level"), keeps the "(n/N)" label and starts play. Store_LevelSelection_Values is one
// tile; its SelectLevel chooses that level, in replay mode when it was solved before.
// Main thread only.
#pragma once

#include <vector>

#include "games/circles/event_hubs.h"
#include "games/common/level_menu/grid_info.h"
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_select_button.h"
#include "platform/core/resources.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/text.h"

namespace zv::circles {

class Store_LevelSelection_Values : public LevelSelectButton {
 public:
  CirclesHubs hubs;
  bool completed = false;
  bool locked = true;

  void SelectLevel();
  void btnSelectLevel() override;
  // One of the five icon states.
  void ShowState(bool isCompleted, bool selected);
  void ShowLocked();
};

class MainScreenManager : public CirclesComponent {
 public:
  Template levelButtonTemplate;
  int totalLevelsToInstantiate = 0;
  int totalLevelsCount = 0;
  Ref<GameObject> levelsContainer;
  std::vector<Ref<Store_LevelSelection_Values>> levels;
  std::vector<Ref<GridInfo>> gridPanel;
  Ref<PagedSnapScroller> levelPager;
  Ref<Text> levelNumberTextForMainScreen;
  // Where the pages go (built with the list, once the level count is known): the parent, its
  // layout, and the pager's top-centre position and width (x, y, w) under it.
  Ref<GameObject> pagesParent;
  LevelPagesLayout pagesLayout;
  Rect pagesRect;

  void InstantiateLevel();
  void CheckIfUnlockedLevel();
  void CheckLevels() { CheckIfUnlockedLevel(); }
  void ChangeLevelNumberOnSelection(int n);
  void StartGame();
  void GoToMainMenu();
  void ExitGame() { GoToMainMenu(); }
  void HowToPlay() {}
  // Pages the list to the level's tile.
  void ShowPageOf(int level);

 protected:
  void OnEnable() override;
  void Subscribe() override;

 private:
  void BuildPages();
  bool built_ = false;
};

}  // namespace zv::circles
