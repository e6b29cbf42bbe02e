/*
 * Moves the game between its menu, play, pause, tutorial and level-complete screens by showing and
 * hiding panels around one running board. PlayFromMenu gets that board from the hub's level
 * selection and StartLevel creates it from allLevels; both drop the old board through
 * DestroyCurrentLevel first. The board then calls back: LevelComplete records a pass, while
 * ShowFail starts a timer that ends in ResetFail. CurrentLevel, selectedLevel and levelCompleted
 * carry the state between these calls.
 */
#include "games/drawline/game_manager_draw_one_line.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "games/drawline/draw_one_line_level_set.h"
#include "games/drawline/draw_one_line_look.h"
#include "games/drawline/draw_one_line_screens.h"
#include "games/drawline/how_to_play_anim_draw_one_line.h"
#include "hub/level_selection.h"
#include "localization/localization_manager.h"
#include "platform/core/scene.h"

namespace zv::ZudrawLine {

Ref<GameManager_DrawOneLine> GameManager_DrawOneLine::Instance;

namespace {

constexpr float kFailSeconds = 0.5f;
constexpr float kShakeAmount = 0.15f;  // board units
constexpr float kShakeDuration = 0.15f;
constexpr int kRatingEvery = 6;
constexpr const char* kResetFail = "ResetFail";
constexpr const char* kLevelsRefused = "Some levels could not be loaded.";

}  // namespace

GameManager_DrawOneLine::GameManager_DrawOneLine()
    : FillColor(look::FillColor()), PassColor(look::kPass), FailColor(look::kFail) {
  policy.keys.prefix = "dl";
  policy.labelFollowsPress = false;  // a press on a level does not change the "(n/N)" label
  policy.onLevelSelected = [this](int level) { ShowLevelPreview(*this, level); };
}

void GameManager_DrawOneLine::Awake() {
  Instance = this;
  if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { BackKey(); });
}

void GameManager_DrawOneLine::OnDestroy() {
  // A newer manager may have taken Instance in its own Awake, so only the current holder clears
  // it.
  if (Instance.Get() == this) Instance.Reset();
}

void GameManager_DrawOneLine::Start() {
  // The count is taken once, so allLevels must be filled before Start. StartLevel checks its range
  // against LevelCount and then indexes allLevels without a further test.
  LevelCount = LevelCountN();
  levelNumber = levelNumberText;
  SetUpLevels();
  if (!ShippedLevels().error.empty())
    if (GameHost* host = Host()) host->ShowMessage(kLevelsRefused);
}

std::string GameManager_DrawOneLine::GameName() const {
  const GameHost* host = Host();
  const std::string open = host ? host->OpenGameName() : std::string();
  return open.empty() ? Object().Name() : open;
}

void GameManager_DrawOneLine::DestroyCurrentLevel() {
  // A reset left pending would fire on the next board and wipe a stroke begun within the half
  // second.
  CancelInvoke(kResetFail);
  SetShown(FailImage, false);
  if (Gameplay_DrawOneLine* level = CurrentLevel.Get()) Destroy(&level->Object());
  CurrentLevel.Reset();
}

void GameManager_DrawOneLine::ShowPlayScreen() {
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  SetShown(LevelCompletePanel, false);
  SetShown(MainMenuPanel, false);
  SetShown(PausePanel, false);
  SetShown(GameplayPanel, true);
  // While this flag is set, the board's Update returns at once, so a new level would not react to
  // the pointer.
  levelCompleted = false;
}

void GameManager_DrawOneLine::ShowLevelMenu() {
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  SetShown(MainMenuPanel, true);
  // After the last level the selection can stand one past the end: with 30 levels, 31 becomes 30.
  if (selectedLevel > LevelCount) selectedLevel = LevelCount;
  SelectLevelNumber(selectedLevel);
}

void GameManager_DrawOneLine::PlayFromMenu() {
  LevelSelection* selection = hubSelection.Get();
  // StartLevel is the fallback for both cases: it creates the level without the hub, and for a
  // number out of range it goes back to the menu.
  if (!selection || selectedLevel < 1 || selectedLevel > LevelCount) {
    StartLevel();
    return;
  }
  DestroyCurrentLevel();
  // The hub's selection counts from 0 and this controller from 1, so level 3 is passed as 2.
  selection->selectedLevel = selectedLevel - 1;
  selection->btnStartLevel();
  if (GameObject* created = selection->currentGame.Get()) CurrentLevel = created->GetComponent<Gameplay_DrawOneLine>();
  if (GameHost* host = Host()) {
    // The level has no score or clock: the round's head-up display and countdown close.
    host->StopRound();
    host->HideRoundHud();
    host->HideLevelCaption();
  }
  ShowPlayScreen();
}

void GameManager_DrawOneLine::RegisterLevel(Gameplay_DrawOneLine& level) {
  // PlayFromMenu or StartLevel may have set CurrentLevel before the board's Start runs, and that
  // choice stands.
  if (!CurrentLevel) CurrentLevel = &level;
}

void GameManager_DrawOneLine::StartLevel() {
  PlayClickSound();
  // Must be read before ShowPlayScreen or ShowLevelMenu hides the panel.
  const bool fromComplete = IsShown(LevelCompletePanel);
  if (GameHost* host = Host()) {
    // Going on from the complete panel logs no start event. It may ask for a review instead, when
    // selectedLevel is 5, 11, 17 and so on, since 5 + 1 divides by 6.
    if (!fromComplete)
      host->LogEvent(ProgressionStatus::Start, GameName() + "_Started");
    else if ((selectedLevel + 1) % kRatingEvery == 0)
      host->ShowReviewOnLevelCompleteNewGame();
  }
  DestroyCurrentLevel();
  if (selectedLevel > LevelCount || selectedLevel < 1) {
    ShowLevelMenu();
    levelCompleted = false;
    return;
  }
  ShowPlayScreen();
  GameObject* holder = LevelHolder ? LevelHolder.Get() : ObjectPtr();
  if (GameObject* created = Instantiate(allLevels[static_cast<std::size_t>(selectedLevel - 1)], holder)) {
    created->SetLocalPosition({0, 0, 0});
    CurrentLevel = created->GetComponent<Gameplay_DrawOneLine>();
  }
}

void GameManager_DrawOneLine::RestartLevel() {
  // Counts on completion having moved selectedLevel on: after passing level 4 it stands at 5, and
  // the step back replays 4.
  if (IsShown(LevelCompletePanel)) --selectedLevel;
  StartLevel();
}

void GameManager_DrawOneLine::LevelComplete() {
  CancelInvoke(kResetFail);
  levelCompleted = true;
  // The label is written before CompleteSelectedLevel, so it names the level just passed even if
  // the selection moves on.
  if (Text* complete = LevelNumberComplete.Get())
    complete->SetText(ShapeForDisplay(LocalizeUnshaped(texts::kLevel) + " " + std::to_string(selectedLevel)));
  CompleteSelectedLevel();
  ShowLevelNumber(StoredCurrentLevel());
}

void GameManager_DrawOneLine::btnHome() {
  PlayClickSound();
  DestroyCurrentLevel();
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  ShowLevelMenu();
  levelCompleted = false;
}

void GameManager_DrawOneLine::HomeScreen() {
  DestroyCurrentLevel();
  if (GameHost* host = Host()) {
    host->ShowReviewOnGameExitNewGame();
    host->btnBackToMainMenu();
  }
  PlayClickSound();
}

void GameManager_DrawOneLine::btnPausePanel() {
  PlayClickSound();
  // The same button closes the panel. Closing needs no board reset because opening already did
  // one.
  if (IsShown(PausePanel)) {
    SetShown(PausePanel, false);
    return;
  }
  SetShown(PausePanel, true);
  // The board is reset now: a pending fail reset must not wipe the stroke drawn after resuming.
  CancelInvoke(kResetFail);
  SetShown(FailImage, false);
  if (Gameplay_DrawOneLine* level = CurrentLevel.Get()) level->OnGamePause();
}

void GameManager_DrawOneLine::btnHowToPlay() {
  PlayClickSound();
  Gameplay_DrawOneLine* level = CurrentLevel.Get();
  if (IsShown(HowToPlayPanel)) {
    SetShown(HowToPlayPanel, false);
    if (level) level->OnGamePause();  // a pending release sequence stops with the board reset
    SetShown(FailImage, false);
    CancelInvoke(kResetFail);
    return;
  }
  SetShown(HowToPlayPanel, true);
  CancelInvoke(kResetFail);
  // With ResetFail cancelled, no timer will hide the fail image, and InputBlocked would go on
  // refusing strokes while it shows.
  SetShown(FailImage, false);
  if (level) level->OnGamePause();
}

void GameManager_DrawOneLine::ShowFail() {
  CancelInvoke(kResetFail);
  if (CameraShake* s = shake.Get()) {
    // Converts board units to canvas pixels: at 90 pixels per unit the shake is 0.15 * 90 = 13.5.
    s->shakeAmount = kShakeAmount * (CurrentLevel ? CurrentLevel->pixelsPerUnit : 1);
    s->Shake(kShakeDuration);
  }
  SetShown(FailImage, true);
  Invoke(kResetFail, kFailSeconds, [this] { ResetFail(); });
}

void GameManager_DrawOneLine::ResetFail() {
  SetShown(FailImage, false);
  Gameplay_DrawOneLine* level = CurrentLevel.Get();
  if (level && !level->IsPendingDestroy() && !level->completed()) level->Reset();
}

// The order matters. The complete panel opens while GameplayPanel is still shown, so testing
// GameplayPanel first would pause a level that has already passed. The pause panel needs no
// branch, as btnPausePanel also closes it.
void GameManager_DrawOneLine::BackKey() {
  if (IsShown(HowToPlayPanel)) {
    btnHowToPlay();
  } else if (IsShown(LevelCompletePanel)) {
    btnHome();
  } else if (IsShown(GameplayPanel)) {
    btnPausePanel();
  } else {
    HomeScreen();
  }
}

}  // namespace zv::ZudrawLine
