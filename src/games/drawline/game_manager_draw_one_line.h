// ZudrawLine::GameManager_DrawOneLine: the screens of Rada Raz Evez around its boards (class-wide
// Instance, set when created): the level menu (the shared puzzle level menu with the keys
// "dlCurrentLevel", "dlLevel_"+n, "dlLevel_Completed"+n), the play screen, the pause,
// how-to-play and level-complete panels, the fail image and the way back to the hub.
//
// Hand-overs with the hub's level selection: the level menu is the level selection's level
// panel, so the game opens on its levels with the newest one selected. Play (or replay) on it
// starts the level through the level selection (PlayFromMenu → LevelSelection::btnStartLevel,
// which creates the level's template and hides the menu); the created level registers as
// CurrentLevel when it starts (RegisterLevel), and from then on this controller handles the
// round: completion, the next level, restart and the way back, creating the levels of its own
// allLevels. The hub's round head-up display and countdown, which the level selection started,
// are closed at once: a level has neither score nor clock.
//
// ResetFail and the how-to-play button act only on a level that still exists and has not passed;
// a pending ResetFail is cancelled when a level passes, starts or is left. Main thread only.
#pragma once

#include <vector>

#include "games/common/level_menu/puzzle_level_menu.h"
#include "games/drawline/gameplay_draw_one_line.h"
#include "platform/core/object.h"
#include "platform/render/camera_shake.h"
#include "platform/ui/text.h"

namespace zv {
class LevelSelection;
}

namespace zv::ZudrawLine {

class HowToPlayAnim_DrawOneLine;

class GameManager_DrawOneLine : public PuzzleLevelMenu {
 public:
  static Ref<GameManager_DrawOneLine> Instance;

  GameManager_DrawOneLine();

  std::vector<Template> allLevels;  // level n at index n - 1
  Ref<Gameplay_DrawOneLine> CurrentLevel;
  Ref<Text> levelNumberText;  // "(" + level + "/" + N + ")" on the level menu (the menu's levelNumber)
  bool levelCompleted = false;
  Color FillColor, PassColor, FailColor;

  Ref<GameObject> MainMenuPanel, GameplayPanel, PausePanel, HowToPlayPanel, LevelCompletePanel, FailImage;
  Ref<Text> LevelNumberGP;
  Ref<Text> LevelNumberComplete;  // "Level n" on the level-complete panel
  Ref<GameObject> LevelHolder;    // where levels are created (the board area, shaken on a fail)
  Ref<GameObject> previewHolder;  // the level menu's preview of the selected level
  Ref<CameraShake> shake;
  Ref<LevelSelection> hubSelection;
  Ref<HowToPlayAnim_DrawOneLine> tutorial;

  int LevelCountN() const { return static_cast<int>(allLevels.size()); }

  // --- buttons ---
  void PlayFromMenu();  // the level menu's play and replay: through the hub's level selection
  void StartLevel();
  void RestartLevel();
  void btnHome();     // back to the level menu
  void HomeScreen();  // back to the hub
  void btnPausePanel();
  void btnHowToPlay();
  void BackKey();

  // --- called by the level ---
  void RegisterLevel(Gameplay_DrawOneLine& level);
  void LevelComplete();
  void ShowFail();
  void ResetFail();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void DestroyCurrentLevel();
  void ShowPlayScreen();
  void ShowLevelMenu();
  std::string GameName() const;
};

}  // namespace zv::ZudrawLine
