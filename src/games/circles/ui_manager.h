// UI_Manager_JoinCircles: the screens of the sub-app, answering the UI hub: which screen shows
// (the level menu or play), the level-complete sequence (the done icon pops in, then the complete
// screen with its analytics event), the explanatory text of level 1, the level number of the play
// screen, the start button's text and the sub-app's one-line message. Paused() stops time.
// Main thread only.
#pragma once

#include <string>

#include "games/circles/event_hubs.h"
#include "platform/core/sequence.h"
#include "platform/ui/text.h"

namespace zv::circles {

class UI_Manager_JoinCircles : public CirclesComponent {
 public:
  Ref<GameObject> mainScreen, gameplayScreen, levelCompleteScreen, restartButton, levelComplete_DoneIcone,
      levelDetailText, pauseScreen, howToPlayScreen, messagePanel;
  Ref<Text> levelNumberText, startButtonText, messageText, completeLevelText;

  void AcitvateLevelClearScreen(float t);
  void DeactivateLevelScreen();
  void Paused();
  void ActivateLevelDetailText(bool val);
  void SetLevelNumberText(int n);
  void SetStartButtonTextOnmainMenu(const std::string& text);
  void ShowMainScreen();
  void ShowGameplayScreen();
  void ShowMessage(const std::string& text);
  void HideMessage();

 protected:
  void Subscribe() override;

 private:
  Sequence LevelClearSequence(float t);
  SequenceHandle clearSequence_ = 0;
  int shownLevel_ = 0;
};

}  // namespace zv::circles
