// PuzzleMenuScreens: the screens every puzzle sub-app with the shared level menu keeps around its
// board (the level-menu design the Tower of Hanoi sets out): the level menu, play screen, pause,
// how-to-play and level-complete panels, the failure mark, the pause panel's yes/no question, and
// the flow between them: starting and restarting a level (fade colour, the Start event, the
// rating prompt every sixth level from the level-complete panel, the screens switched on the next
// frame, the level menu again after the last level), leaving for the hub, and the back key. A
// game's controller derives from it and says how a level is made ready (LoadSelectedLevel) and
// what its board does on the way home (OnLeavingForHub). Main thread only.
#pragma once

#include <string>

#include "games/common/level_menu/puzzle_level_menu.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv {

class GameHost;

class PuzzleMenuScreens : public PuzzleLevelMenu {
 public:
  static constexpr float kHideCompletePanelDelay = 0.25f;
  static constexpr float kFailImageSeconds = 0.5f;
  static constexpr int kRatingEvery = 6;
  static constexpr float kLevelCompleteDelay = 0.05f;
  static constexpr Color kAnswerColor{0.5294118f, 0.5568628f, 0.6509804f, 1};
  static constexpr Color kChosenAnswerColor{0.8f, 0.65f, 0.65f, 1};

  Ref<GameObject> MainMenuPanel, GameplayPanel, PausePanel, HowToPlayPanel, LevelCompletePanel;
  Ref<Text> LevelNumberGP;
  Ref<GameObject> FailImage;
  Ref<Button> yesButton, noButton;

  void StartLevel();
  // From the level-complete panel the level just completed again; then StartLevel.
  void RestartLevel();
  void btnHome();
  void Home(const std::string& name);
  void btnPausePanel();
  virtual void btnHowToPlay();
  void DisableButtonInteraction_YesButton();
  void DisableButtonInteraction_NoButton();
  void ShowFail();
  // The level menu alone, with `selectedLevel` (clamped to LevelCount) selected.
  void ShowLevelMenu();
  // The back key: closes the top panel, else pauses play, else leaves for the hub.
  void BackKey();
  // Started by the board when its level is solved: 0.05 s later the Complete event, the game's
  // completion screen (ShowLevelCompleted), a light haptic and the unlocking step.
  void LevelComplete();

 protected:
  // StartLevel's step that makes the selected level ready; `fromPanel`: started from the
  // level-complete or the pause panel (not from the level menu).
  virtual void LoadSelectedLevel(bool fromPanel) = 0;
  // btnHome's step for the board, once the level menu shows again.
  virtual void OnLeavingForHub() {}
  // LevelComplete's step that shows the game's completion screen, if it has one to show.
  virtual void ShowLevelCompleted() {}
  // Both answers pressable again, in the answer colour.
  void ResetAnswers();
  // The back handler for this game (call from Awake).
  void TakeBackKey();
  // The hub's open game object's name (this object's when none is open), for analytics.
  std::string GameName(const GameHost& host) const;

 private:
  Sequence HideUINextFrame();
  Sequence LevelCompleteSequence();
  void HideUI();

  SequenceHandle hideUi_ = 0;
};

// Reports (platform/core/wiring.h) every field above, and the level menu's, left empty by `game`.
void RequirePuzzleMenuWiring(const PuzzleMenuScreens& menus, const char* game);

// The level menu's play and replay pills at the bottom of `panel` (hidden until a level is
// selected), wired to StartLevel and RestartLevel.
void BuildPlayAndReplayButtons(GameObject* panel, PuzzleMenuScreens& menus, Color play, Color replay);

}  // namespace zv
