// GameManager_Squid: the Squid sub-app's level controller (class-wide Instance, set when created):
// the level menu (the shared puzzle level menu, five-icon variant, keys "sqCurrentLevel",
// "sqLevel_"+n = "Unlocked", "sqLevel_Completed"+n = "Yes", the stored level clamped to
// LevelCount at start), the play screen, the pause, how-to-play and level-complete panels, the
// trails of the needle and the way back to the hub. A completion is taken once per attempt: a
// second LevelComplete while one is pending or shown does nothing. Restart from the level-complete
// panel replays the level just played. LevelCount is the number of channels in the store; when the
// channel file was refused the menu says so and play does not start. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/level_menu/puzzle_level_menu.h"
#include "platform/core/object.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/text.h"

namespace zv {

class GameHost;

class GameManager_Squid : public PuzzleLevelMenu {
 public:
  static Ref<GameManager_Squid> Instance;

  GameManager_Squid();

  Ref<GameObject> MainMenuPanel, GameplayPanel, PausePanel, HowToPlayPanel, LevelCompletePanel, levelSelection;
  Ref<Text> LevelNumberGP, nextText, LevelNumberComplete, LoadErrorText;
  Ref<GameObject> LevelCompleteCard;  // comes in a moment after the goal, over the finished channel
  Ref<GameObject> WallMessage;  // the play screen's strip shown briefly after a wall contact
  std::vector<Ref<LineRenderer>> lines;

  // A panel covers the board (menu, pause, how-to-play, level complete): the needle does not move.
  bool PlayBlocked() const;
  // The level of the current (or last) attempt.
  int PlayedLevel() const { return playedLevel_; }

  void StartLevel();
  void Next();
  void RestartLevel();
  void btnHome();
  void btnHowToPlay();
  void btnPausePanel();
  void Pause();
  void Resume();
  void TutorialStart();
  void TutorialDone();
  // Started by the play controller when the needle reaches the goal.
  void LevelComplete();
  // The play screen's wall strip, for a moment.
  void ShowWallMessage();

  void AddLine(LineRenderer& line);
  void EndLines();
  void HideLines();
  void ShowLines();

  // The back key: closes the top panel, else pauses play, else leaves for the hub.
  void BackKey();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Sequence LevelCompleteSequence();
  void SetLinesShown(bool shown);
  void ShowLevelMenu();
  std::string GameName(const GameHost& host) const;

  int playedLevel_ = 0;
  bool completing_ = false;  // between the goal and leaving the level-complete panel
  SequenceHandle completion_ = 0;
};

}  // namespace zv
