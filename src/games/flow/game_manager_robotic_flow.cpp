/*
 * Switches the sub-app between the level menu, the play screen and its panels, and controls the
 * life of the built level object. StartLevel removes the old level and builds the selected one;
 * the level's board then calls CheckComplete on a joined pair, which may lead to LevelComplete
 * and, after a delay, its panel. selectedLevel counts from 1, while allLevels is indexed from 0.
 * levelCompleted blocks presses and a second completion until StartLevel clears it.
 */
#include "games/flow/game_manager_robotic_flow.h"

#include <algorithm>

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/common/level_menu/puzzle_help_panel.h"
#include "games/common/solved_level.h"
#include "games/flow/level_board_robotic_flow.h"
#include "games/flow/robotic_flow_levels.h"
#include "games/flow/robotic_flow_level.h"
#include "platform/input/input.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"

namespace zv::ZuRoboticFlow {

Ref<GameManager_RoboticFlow> GameManager_RoboticFlow::Instance;

namespace {

constexpr int kFadeCategory = 1;
constexpr int kRatingEvery = 6;
constexpr float kFailImageSeconds = 0.5f;
constexpr float kCelebrationSeconds = 0.85f;  // the completion wave before the panel
// Ties the delayed call in LevelComplete to its cancellation in DestroyLevel, so both must use
// this name.
constexpr const char* kShowCompleteCall = "ShowLevelCompletePanel";

void SetNumber(const Ref<Text>& text, int number) {
  if (Text* t = text.Get()) t->SetText(std::to_string(number));
}

}  // namespace

GameManager_RoboticFlow::GameManager_RoboticFlow() {
  policy.keys.prefix = "rf";
  policy.firstId = 0;
}

void GameManager_RoboticFlow::Awake() { Instance = this; }

void GameManager_RoboticFlow::OnDestroy() {
  // If another instance has taken over Instance by now, it stays in place.
  if (Instance.Get() == this) Instance.Reset();
}

void GameManager_RoboticFlow::Start() {
  SetShown(MessageText, false);
  // Read once, so allLevels must be filled before Start runs.
  LevelCount = static_cast<int>(allLevels.size());
  SetUpLevels();
  ShowLevelNumber(selectedLevel);
  if (allLevels.empty())
    if (GameHost* host = Host()) host->ShowMessage(kLevelsRefusedMessage);
}

LevelBoard_RoboticFlow* GameManager_RoboticFlow::Board() const {
  return CurrentLevel ? CurrentLevel->GetComponent<LevelBoard_RoboticFlow>() : nullptr;
}

bool GameManager_RoboticFlow::PressesBlocked() const {
  return levelCompleted || IsShown(PausePanel) || IsShown(HowToPlayPanel) || IsShown(LevelCompletePanel) ||
         IsShown(MainMenuPanel);
}

// The release is polled here instead of arriving through a cell, so lifting the pointer outside
// the board ends the drag too.
void GameManager_RoboticFlow::Update() {
  if (!Input::Of(GetScene()).GetPointerUp(0)) return;
  if (LevelBoard_RoboticFlow* board = Board()) board->OnRelease();
}

void GameManager_RoboticFlow::DestroyLevel() {
  // Leaving or restarting during the celebration would otherwise let the complete panel open over
  // the next screen.
  CancelInvoke(kShowCompleteCall);
  if (GameObject* level = CurrentLevel.Get()) {
    // Destruction waits for the end of the frame, so the old level is hidden at once and does not
    // show beside the new one.
    level->SetActive(false);
    Destroy(level);
  }
  CurrentLevel.Reset();
}

void GameManager_RoboticFlow::StartLevel() {
  PlayClickSound();
  if (GameHost* host = Host()) {
    host->ChangefadeColor(kFadeCategory);
    host->LogEvent(ProgressionStatus::Start, AnalyticsName() + "_Started");
    // Tested before ShowScreen hides the complete panel, so it holds only when play continues from
    // there. With 6 it is true for selectedLevel 5, 11, 17 and so on.
    if (IsShown(LevelCompletePanel) && (selectedLevel + 1) % kRatingEvery == 0) host->ShowReviewOnLevelCompleteNewGame();
  }
  DestroyLevel();
  // Going on past the last level ends in the menu: with 30 levels, 31 comes here and ShowLevelMenu
  // brings it back to 30.
  if (selectedLevel > LevelCount || LevelCount == 0) {
    ShowLevelMenu();
  } else {
    SetNumber(LevelNumberGP, selectedLevel);
    ShowScreen(GameplayPanel);
    SetShown(MessageText, false);
    UnlockPlayControls(PlayControls);
    // Under the sub-app's root, so that leaving the sub-app takes the level with it.
    LevelBoard_RoboticFlow* board =
        BuildRoboticFlowLevel(ObjectPtr(), allLevels[static_cast<std::size_t>(selectedLevel - 1)], BoardCamera.Get());
    board->Object().SetLocalPosition(Vec3{0, 0, 0});
    // Board() looks the level up through CurrentLevel, so this must be set before ShowProgress.
    CurrentLevel = &board->Object();
    ShowProgress();
  }
  levelCompleted = false;
}

void GameManager_RoboticFlow::RestartLevel() {
  // While the complete panel shows, selectedLevel is taken to be one past the level just played,
  // hence the step back.
  if (IsShown(LevelCompletePanel)) --selectedLevel;
  StartLevel();
}

// CellsLeft keeps play open: the message stays until an accepted move that joins no pair hides it.
void GameManager_RoboticFlow::CheckComplete() {
  LevelBoard_RoboticFlow* board = Board();
  if (!board || levelCompleted) return;
  switch (board->board->CheckComplete()) {
    case Completion::None: return;
    case Completion::CellsLeft: SetShown(MessageText, true); return;
    case Completion::Complete: LevelComplete(); return;
  }
}

void GameManager_RoboticFlow::LevelComplete() {
  if (levelCompleted || !CurrentLevel) return;
  // Set before anything else, so presses are already refused during the celebration, when the
  // panel is not yet visible.
  levelCompleted = true;
  if (GameHost* host = Host()) host->LogEvent(ProgressionStatus::Complete, AnalyticsName() + "_Completed");
  SetShown(MessageText, false);
  LockPlayControls(PlayControls);
  if (IHaptics* haptics = GetScene().GetServices().haptics) haptics->Play(HapticKind::Light);
  // Written before CompleteSelectedLevel, because RestartLevel treats selectedLevel as already
  // advanced once the panel shows.
  SetNumber(LevelNumberComplete, selectedLevel);
  CompleteSelectedLevel();
  if (LevelBoard_RoboticFlow* board = Board()) board->Celebrate();
  Invoke(kShowCompleteCall, kCelebrationSeconds, [this] {
    PlayGameEndSound();
    SetShown(LevelCompletePanel, true);
  });
}

void GameManager_RoboticFlow::ShowScreen(const Ref<GameObject>& screen) {
  for (const Ref<GameObject>& each : {MainMenuPanel, GameplayPanel, PausePanel, LevelCompletePanel})
    SetShown(each, each.Get() == screen.Get());
}

void GameManager_RoboticFlow::ShowLevelMenu() {
  DestroyLevel();
  ShowScreen(MainMenuPanel);
  // The clamp must come before the number is used to select and show a level; with no levels it
  // gives 0.
  selectedLevel = std::min(selectedLevel, LevelCount);
  SelectLevelNumber(selectedLevel);
  ShowLevelNumber(selectedLevel);
}

void GameManager_RoboticFlow::btnHome() {
  PlayClickSound();
  SetNumber(LevelNumberGP, selectedLevel);
  ShowLevelMenu();
}

void GameManager_RoboticFlow::HomeScreen() {
  if (GameHost* host = Host()) {
    host->ChangefadeColor(0);
    host->ShowReviewOnGameExitNewGame();
    host->btnBackToMainMenu();
  }
  PlayClickSound();
}

void GameManager_RoboticFlow::btnPausePanel() {
  PlayClickSound();
  SetShown(PausePanel, !IsShown(PausePanel));
}

void GameManager_RoboticFlow::btnHowToPlay() { TogglePuzzleHelp(HowToPlayPanel, HelpAnim); }

void GameManager_RoboticFlow::btnWatchHelpAgain() { ReplayPuzzleHelp(HelpAnim); }

// Shown by nothing in this game; kept with the other panels' operations.
void GameManager_RoboticFlow::ShowFail() {
  SetShown(FailImage, true);
  Invoke("HideFail", kFailImageSeconds, [this] { SetShown(FailImage, false); });
}

// Shows joined pairs over all pairs, such as "2/5", and the share of cells held. Without a level
// the old texts stay.
void GameManager_RoboticFlow::ShowProgress() {
  const LevelBoard_RoboticFlow* board = Board();
  if (!board) return;
  if (Text* pairs = PairsText.Get())
    pairs->SetText(std::to_string(board->PairsJoined()) + "/" + std::to_string(board->board->GetLevel().ColourCount()));
  if (Text* filled = FilledText.Get()) filled->SetText(std::to_string(board->FilledPercent()) + "%");
}

// The order decides which panel closes first: help, then pause. A finished level goes to the menu
// even before its panel appears, since levelCompleted is tested as well, so the pause panel cannot
// open over the celebration.
void GameManager_RoboticFlow::BackKey() {
  if (IsShown(HowToPlayPanel)) {
    btnHowToPlay();
  } else if (IsShown(PausePanel)) {
    btnPausePanel();
  } else if (IsShown(MainMenuPanel) || !IsShown(GameplayPanel)) {
    HomeScreen();
  } else if (IsShown(LevelCompletePanel) || levelCompleted) {
    btnHome();
  } else {
    btnPausePanel();
  }
}

}  // namespace zv::ZuRoboticFlow
