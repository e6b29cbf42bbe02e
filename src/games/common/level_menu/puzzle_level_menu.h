// PuzzleLevelMenu: the shared level menu of the puzzle games (the level-menu design the Tower of
// Hanoi sets out and the other puzzle menus follow). A game's controller derives from it (or
// holds one), fills the fields below from its template (the three number colours among them) and
// describes its differences in a LevelMenuPolicy: the key prefix ("th" → "thCurrentLevel", "thLevel_"+n = "Unlocked",
// "thLevel_Completed"+n = "Yes"), the mark names and colours, whether a press on a level changes
// the "(n/N)" label, and what happens once a level is selected (e.g. generate it).
//
// Progress moves forward only: the first run unlocks level 1; completing the newest level
// unlocks the next (CompleteSelectedLevel); a replay only advances the selection. Settings go
// through the scene's settings store. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/common/level_menu/grid_info.h"
#include "games/common/level_menu/level_select_button.h"
#include "platform/core/scene.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/text.h"

namespace zv {

class ISettingsStore;

// Stored keys of one game: prefix + "CurrentLevel", prefix + "Level_" + n, prefix + "Level_Completed" + n.
struct LevelMenuKeys {
  std::string prefix;

  std::string CurrentLevel() const { return prefix + "CurrentLevel"; }
  std::string Unlocked(int level) const { return prefix + "Level_" + std::to_string(level); }
  std::string Completed(int level) const { return prefix + "Level_Completed" + std::to_string(level); }
};
inline constexpr const char* kLevelUnlockedValue = "Unlocked";
inline constexpr const char* kLevelCompletedValue = "Yes";

struct LevelMenuPolicy {
  LevelMenuKeys keys;
  LevelMarkNames marks;
  int firstId = 1;                 // LevelSelectButton::id of level 1 (0 for games counting from 0)
  bool labelFollowsPress = true;   // btnSelectLevel shows the pressed level in the "(n/N)" label
  bool clampStoredLevel = false;   // start-up stores LevelCount when the stored level exceeds it
  // After a level was selected (SelectLevel's last step), with the level number.
  std::function<void(int level)> onLevelSelected;
};

class PuzzleLevelMenu : public Component {
 public:
  LevelMenuPolicy policy;

  // --- the level-menu fields of the design ---
  int currentUnlockedLevel = 0;
  int selectedLevel = 0;
  int LevelCount = 0;
  Template LevelSelectionButton;           // one level button (carries a LevelSelectButton)
  Ref<GameObject> LevelButtonsParent;      // first parent of the created buttons
  std::vector<Ref<GameObject>> levels;     // level 1 first
  std::vector<Ref<GridInfo>> gridPanel;    // the pages
  Color LockedColor = Color::Hex(0x8A92A6);
  Color SelectedColor = Color::White();
  Color CompletedColor = Color::Hex(0x0E7C74);
  Ref<GameObject> PlayButton, ReplayButton;
  Ref<Text> levelNumber;                   // "(" + level + "/" + LevelCount + ")"
  Ref<PagedSnapScroller> levelPager;       // optional: pages the grid to the selected level

  // Start-up of the level list: first run, reading the stored level, creating and paging the
  // buttons, CheckLevelsData, the clamp after the last level and the label.
  void SetUpLevels();

  void ResetLevelButtons();
  void CheckLevelsData();
  // Ignored for a locked level; otherwise shows the selection and the play or replay button,
  // sets selectedLevel and runs policy.onLevelSelected.
  void SelectLevel(LevelSelectButton& button);
  void SelectLevelNumber(int level);
  // A press on a level button: click sound, SelectLevel, then the label (policy.labelFollowsPress).
  void btnSelectLevel(LevelSelectButton& button);

  // The unlocking step of a completed level: a first completion of the newest level unlocks the
  // next one, marks the level completed and selects the new level; a replay selects the next
  // level. Then ResetLevelButtons and CheckLevelsData.
  void CompleteSelectedLevel();

  // "(" + level + "/" + LevelCount + ")" on levelNumber.
  void ShowLevelNumber(int level);
  int StoredCurrentLevel() const;
  bool IsUnlocked(int level) const;
  bool IsCompleted(int level) const;
  LevelSelectButton* ButtonOf(int level) const;
  // Page holding the level's button (0 when none does).
  int PageOf(int level) const;
  // The hub's open game object's name (this object's when none is open), for analytics.
  std::string AnalyticsName() const;

 protected:
  ISettingsStore& Settings() const;

 private:
  void ShowSelectedPage(int level);
  std::vector<LevelSelectButton*> PagedButtons() const;
  bool levelsSetUp_ = false;  // the pager glides to a selection only after start-up
};

}  // namespace zv
