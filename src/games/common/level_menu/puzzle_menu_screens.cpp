/*
 * Moves a puzzle between its level menu, play screen and overlay panels, and reports level starts
 * and completions to the game host. StartLevel readies the selected level and leaves the screen
 * switch to a sequence on the next frame. LevelComplete waits briefly, then records progress and
 * leaves selectedLevel on the following level, so StartLevel also serves to go on from the
 * level-complete panel. The methods share selectedLevel, the visibility of the panels and hideUi_,
 * the handle of a pending switch. The host is looked up at each use, and its steps are skipped
 * when there is none.
 */
#include "games/common/level_menu/puzzle_menu_screens.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "hub/pop_in.h"
#include "platform/core/wiring.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace zv {

namespace {

constexpr int kFadeCategory = 1;

void SetButtonImageColor(const Ref<Button>& button, Color color) {
  if (Button* b = button.Get())
    if (auto* image = b->GetComponent<Image>()) image->color = color;
}

}  // namespace

void PuzzleMenuScreens::TakeBackKey() {
  if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { BackKey(); });
}

// Undoes both DisableButtonInteraction handlers, each of which disables one answer and recolours
// the other.
void PuzzleMenuScreens::ResetAnswers() {
  for (const Ref<Button>& answer : {yesButton, noButton}) {
    if (Button* b = answer.Get()) b->interactable = true;
    SetButtonImageColor(answer, kAnswerColor);
  }
}

std::string PuzzleMenuScreens::GameName(const GameHost& host) const {
  const std::string open = host.OpenGameName();
  return open.empty() ? Object().Name() : open;
}

void PuzzleMenuScreens::StartLevel() {
  PlayClickSound();
  if (GameHost* host = Host()) {
    host->ChangefadeColor(kFadeCategory);
    host->LogEvent(ProgressionStatus::Start, GameName(*host) + "_Started");
  }
  // Completing the last level moves the selection past the count, for example to 51 of 50. Going
  // on from there leads back to the menu, and no level is loaded.
  if (selectedLevel > LevelCount) {
    ShowLevelMenu();
    return;
  }
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  const bool fromComplete = IsShown(LevelCompletePanel);
  // The selection has already moved on when the level-complete panel shows, so the prompt comes as
  // level 5, 11 or 17 is about to start from that panel.
  if (fromComplete && (selectedLevel + 1) % kRatingEvery == 0)
    if (GameHost* host = Host()) host->ShowReviewOnLevelCompleteNewGame();
  const bool fromPanel = fromComplete || IsShown(PausePanel);
  LoadSelectedLevel(fromPanel);
  // HideUI leaves the level-complete panel alone, so it stays up for another 0.25 s over the
  // switch. ShowLevelMenu cancels this call by its name, and the two strings must match.
  if (fromPanel) Invoke("HideLevelCompletePanel", kHideCompletePanelDelay, [this] { SetShown(LevelCompletePanel, false); });
  // A second start within the same frame replaces the pending switch instead of adding another.
  if (hideUi_) StopSequence(hideUi_);
  hideUi_ = StartSequence(HideUINextFrame());
}

Sequence PuzzleMenuScreens::HideUINextFrame() {
  co_await NextFrame();
  // Zero means that no switch is pending. Clearing the handle here keeps StartLevel and
  // ShowLevelMenu from stopping a sequence that has already done its wait.
  hideUi_ = 0;
  HideUI();
}

void PuzzleMenuScreens::HideUI() {
  SetShown(MainMenuPanel, false);
  SetShown(PausePanel, false);
  SetShown(GameplayPanel, true);
}

void PuzzleMenuScreens::ShowLevelMenu() {
  CancelInvoke("HideLevelCompletePanel");
  if (hideUi_) StopSequence(hideUi_);  // a pending switch to play must not hide the menu again
  hideUi_ = 0;
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  SetShown(MainMenuPanel, true);
  // Clamped before the selection because a level past the last has no button, and
  // SelectLevelNumber would then leave the menu without a selected level.
  if (selectedLevel > LevelCount) selectedLevel = LevelCount;
  SelectLevelNumber(selectedLevel);
}

void PuzzleMenuScreens::RestartLevel() {
  // Both branches of CompleteSelectedLevel advance the selection by one, so after completing level
  // 7 it stands at 8 and this step returns to 7. From the pause panel or the menu the selection is
  // already the level to play.
  if (IsShown(LevelCompletePanel)) --selectedLevel;
  StartLevel();
}

void PuzzleMenuScreens::LevelComplete() { StartSequence(LevelCompleteSequence()); }

Sequence PuzzleMenuScreens::LevelCompleteSequence() {
  co_await Wait(kLevelCompleteDelay);
  if (GameHost* host = Host()) host->LogEvent(ProgressionStatus::Complete, GameName(*host) + "_Completed");
  // Nothing from here to the end waits, so no press can arrive between the completion screen
  // showing and the selection moving on, which RestartLevel counts on.
  ShowLevelCompleted();
  if (IHaptics* haptics = GetScene().GetServices().haptics) haptics->Play(HapticKind::Light);
  CompleteSelectedLevel();
  if (policy.onLevelSelected) policy.onLevelSelected(selectedLevel);  // the selection moved on
}

void PuzzleMenuScreens::btnHome() {
  if (GameHost* host = Host()) host->ShowReviewOnGameExitNewGame();
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  SetShown(MainMenuPanel, true);
  OnLeavingForHub();
  // The label may still show a level that was pressed for replay; this sets it back to the stored
  // newest level.
  ShowLevelNumber(StoredCurrentLevel());
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

void PuzzleMenuScreens::Home(const std::string& /*name*/) {
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

void PuzzleMenuScreens::btnPausePanel() {
  PlayClickSound();
  SetShown(PausePanel, !IsShown(PausePanel));
}

void PuzzleMenuScreens::btnHowToPlay() {
  PlayClickSound();
  SetShown(HowToPlayPanel, !IsShown(HowToPlayPanel));
}

void PuzzleMenuScreens::DisableButtonInteraction_YesButton() {
  PlayClickSound();
  if (Button* yes = yesButton.Get()) yes->interactable = false;
  SetButtonImageColor(noButton, kChosenAnswerColor);
}

void PuzzleMenuScreens::DisableButtonInteraction_NoButton() {
  PlayClickSound();
  if (Button* no = noButton.Get()) no->interactable = false;
  SetButtonImageColor(yesButton, kChosenAnswerColor);
}

void PuzzleMenuScreens::ShowFail() {
  SetShown(FailImage, true);
  Invoke("HideFail", kFailImageSeconds, [this] { SetShown(FailImage, false); });
}

// Tests the overlays first, so one press deals with one panel. btnPausePanel toggles, so in play
// the key opens the pause panel and the next press closes it again. The play screen counts only
// while the level menu is hidden; with the menu showing and no overlay up, the key leaves for the
// hub.
void PuzzleMenuScreens::BackKey() {
  if (IsShown(HowToPlayPanel)) {
    btnHowToPlay();
  } else if (IsShown(LevelCompletePanel)) {
    PlayClickSound();
    ShowLevelMenu();
  } else if (IsShown(PausePanel)) {
    btnPausePanel();
  } else if (IsShown(GameplayPanel) && !IsShown(MainMenuPanel)) {
    btnPausePanel();
  } else {
    btnHome();
  }
}

// Call it once the panels are built and assigned, because some of these fields are filled by the
// builders, such as PlayButton and ReplayButton by BuildPlayAndReplayButtons.
void RequirePuzzleMenuWiring(const PuzzleMenuScreens& menus, const char* game) {
  Require(menus.MainMenuPanel, game, "MainMenuPanel");
  Require(menus.GameplayPanel, game, "GameplayPanel");
  Require(menus.PausePanel, game, "PausePanel");
  Require(menus.HowToPlayPanel, game, "HowToPlayPanel");
  Require(menus.LevelCompletePanel, game, "LevelCompletePanel");
  Require(menus.LevelNumberGP, game, "LevelNumberGP");
  Require(menus.FailImage, game, "FailImage");
  Require(menus.yesButton, game, "yesButton");
  Require(menus.noButton, game, "noButton");
  Require(menus.PlayButton, game, "PlayButton");
  Require(menus.ReplayButton, game, "ReplayButton");
  Require(menus.levelNumber, game, "levelNumber");
  Require(menus.LevelButtonsParent, game, "LevelButtonsParent");
}

// Both pills take the same place and size. ResetLevelButtons hides the two, then SelectLevel shows
// Play for the newest level or Replay for a completed one.
void BuildPlayAndReplayButtons(GameObject* panel, PuzzleMenuScreens& menus, Color play, Color replay) {
  constexpr Vec2 kSize{660, 150};
  constexpr float kBottom = 70;
  Button* playButton = theme::CreatePillButton(panel, "PlayButton", "Play", {0.5f, 0}, {0, kBottom}, kSize, play);
  AddWeakListener(playButton, menus, &PuzzleMenuScreens::StartLevel);
  Button* replayButton = theme::CreatePillButton(panel, "ReplayButton", "Replay", {0.5f, 0}, {0, kBottom}, kSize, replay);
  AddWeakListener(replayButton, menus, &PuzzleMenuScreens::RestartLevel);
  for (Button* b : {playButton, replayButton}) {
    AddPopIn(&b->Object(), 0.85f, 0.25f);
    b->Object().SetActive(false);
  }
  menus.PlayButton = &playButton->Object();
  menus.ReplayButton = &replayButton->Object();
}

}  // namespace zv
