// GameManger_OnedrawLine: the screens around the Ver Ev Iradaz board (class-wide Instance, set when
// created): the level menu (the shared puzzle level menu with the keys "ODCurrentLevel",
// "ODLevel_"+n, "ODLevel_Completed"+n), the play screen, the pause panel with the yes/no question,
// the how-to-play panel and the way back to the hub. Starting a level switches to the play screen
// and has the loader (OneLineDrawing_LevelsManager) load the selected level; completing one
// unlocks the next. Main thread only.
#pragma once

#include <string>

#include "games/common/level_menu/puzzle_level_menu.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv {

class GameHost;

class GameManger_OnedrawLine : public PuzzleLevelMenu {
 public:
  static Ref<GameManger_OnedrawLine> Instance;

  GameManger_OnedrawLine();

  Ref<GameObject> MainMenuPanel, GameplayPanel, PausePanel, HowToPlayPanel, LevelCompletePanel;
  Ref<Text> LevelNumberGP;
  Ref<GameObject> FailImage;
  Ref<Button> yesButton, noButton;

  void StartLevel();
  void RestartLevel();
  void btnHome();
  void Home(const std::string& name);
  void btnPausePanel();
  void btnHowToPlay();
  void DisableButtonInteraction_YesButton();
  void DisableButtonInteraction_NoButton();
  void ShowFail();
  // Started by the board when its last segment is drawn.
  void LevelComplete();
  // The level menu alone, with `selectedLevel` (clamped to LevelCount) selected.
  void ShowLevelMenu();

  // The back key: closes the top panel, else pauses play, else leaves for the hub.
  void BackKey();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Sequence HideUINextFrame();
  Sequence LevelCompleteSequence();
  void HideUI();
  std::string GameName(const GameHost& host) const;

  SequenceHandle hideUi_ = 0;
};

}  // namespace zv
