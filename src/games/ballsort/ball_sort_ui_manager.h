// The two screen controllers of ball sort and the mode panel.
// MainMenu::UIManager (on the main menu, class-wide Instance) holds the level list and the mode
// panel, refreshes the list and counter when the menu shows again, and handles the back key there
// (OnBack, after the hub's overlays): it closes the level list, else leaves for the hub. MainMenu::GameModePanel::OnClickButton always shows the Easy level list.
// Game::UIManager (on the play screen, class-wide Instance) shows the tutorial panel the first
// time ever ("IsFirstTime"), listens to LevelManager::LevelCompleted while active and then runs
// the solved sequence (analytics, win effect after 0.2 s, the level-complete panel 0.5 s later,
// play buttons hidden); LoadNextLevel continues through a rebuild by the hub. Its back key (OnBack,
// after the board's) closes only the top panel (the tutorial, the pause screen), leaves the
// level-complete panel for the main menu, else shows the pause screen. Main thread only.
#pragma once

#include "games/ballsort/rules/level_data.h"
#include "games/ballsort/levels_panel.h"
#include "games/common/listener_list.h"
#include "platform/core/scene.h"
#include "platform/core/sequence.h"

namespace zv::zuballsort {

namespace MainMenu {

class GameModePanel : public Component {
 public:
  // Shows the level list of the Easy mode, whatever `mode` is given.
  void OnClickButton(GameMode mode);
  void OnClickLevels() { OnClickButton(GameMode::Easy); }
};

class UIManager : public Component {
 public:
  static Ref<UIManager> Instance;
  Ref<LevelsPanel> _levelsPanel;
  Ref<GameModePanel> _gameModePanel;

  void OnBack();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool shownBefore_ = false;
};

}  // namespace MainMenu

namespace Game {

class UIManager : public Component {
 public:
  static Ref<UIManager> Instance;
  Ref<GameObject> _levelCompletePanel, _tutorialPanel;
  Template _winEffect;
  Ref<GameObject> effectParent;  // where the win effect is created (centred)
  Ref<GameObject> NextButton, HomeButton;
  Ref<GameObject> pauseScreen;

  // Next level (a rebuild through the hub); the review check on every 6th level unless skipping.
  void LoadNextLevel(bool isSkip);
  void OnClickCloseTutorial();
  void OnBack();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  Sequence Solved();
  ListenerList<>::Token completedToken_ = 0;
  bool listening_ = false;
  bool pauseWasOpen_ = false;
};

}  // namespace Game

}  // namespace zv::zuballsort
