/*
 * Prepares the first screen once at start. The defaults are stored before the menu is activated,
 * because activation wakes the level list, and the list is then set to Easy before its counter is
 * shown. A refused level file is reported last, over the finished menu.
 */
#include "games/ballsort/splash.h"

#include <string>

#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/levels_panel.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "platform/services/settings_store.h"

namespace zv::zuballsort {

namespace {

// Writing only when the key is absent keeps the player's progress and undo count on later starts.
void DefaultInt(ISettingsStore& settings, const char* key, int value) {
  if (!settings.HasKey(key)) settings.SetInt(key, value);
}

}  // namespace

void Splash::Start() {
  ISettingsStore* settings = ResourceManager::Settings();
  if (settings) {
    DefaultInt(*settings, "UndoCount", 3);
    DefaultInt(*settings, "HolderAddBtnUsed", 1);
    DefaultInt(*settings, "HolderAddBtnCanBeUsed", 0);
    DefaultInt(*settings, "TotalLevelsUnlocked", 1);
    DefaultInt(*settings, "LastLevelPlayed", 1);
  }
  if (MainMenu) MainMenu->SetActive(true);  // wakes the level list
  if (LoadingMenu) LoadingMenu->SetActive(false);
  LevelsPanel* list = LevelsPanel::ins.Get();
  if (list) {
    list->SetGameMode(GameMode::Easy);
    list->ShowUnlockedCounter();
  }
  if (!ResourceManager::LoadError().empty())
    if (ZozuravIvududa* root = ZozuravIvududa::ins.Get()) root->ShowMessage(kLevelFileRefused);
}

}  // namespace zv::zuballsort
