/*
 * Runs a game as a chain of delayed calls under one name, each step scheduling the next: GenLevel
 * leads to BuildGrid, then FlashTargets, then the opening of taps, and the last tap of a trial
 * calls GenLevel again. The rules object `trials` judges cells and keeps the counters, while this
 * class shows the verdicts and passes the numbers to the hub. `started` lets Update launch the
 * chain once per round, and `canClick` shuts out taps while the grid on screen and the cells in
 * `trials` belong to different trials.
 */
#include "games/training/remindmatrix/remind_matrix_manager.h"

#include <algorithm>
#include <string>

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "games/common/answer_feedback.h"
#include "hub/fitness/fitness_round_end.h"
#include "games/common/round_scoring.h"
#include "games/training/remindmatrix/matrix_grid_view.h"
#include "games/training/remindmatrix/remind_matrix_descriptor.h"
#include "hub/level_selection.h"
#include "hub/round_clock.h"
#include "hub/round_results.h"
#include "localization/localization_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::RemindMatrix {

namespace {

constexpr const char* kSequence = "Trial";

}  // namespace

int Manager::TableOrder() const { return kRemindMatrixGame.tableRow; }

void Manager::Start() {
  trials.Trials = 1;
  trials.Score = 0;
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
}

void Manager::Update() {
  GameHost* host = Host();
  // `started` stays true after EndGame, so a finished game does not begin again by itself;
  // OnRestart and OnExit clear it.
  if (host && host->RoundRunning() && !PausePanelShown() && !started) {
    started = true;
    GenLevel(0);
  }
}

void Manager::WriteTrialLabel() {
  if (GameHost* host = Host())
    host->ShowLevelCaption(ShapeForDisplay(LocalizeUnshaped(texts::kTrials) + " " +
                                           std::to_string(std::min(trials.Trials, kTrialCount)) + "/" +
                                           std::to_string(kTrialCount)));
}

void Manager::GenLevel(float delay) {
  WriteTrialLabel();
  canClick = false;
  Invoke(kSequence, delay, [this] { BuildGrid(); });
}

void Manager::BuildGrid() {
  DestroyLevel();
  if (!GameplayPanel) return;
  trials.levelID = std::clamp(trials.levelID, 0, static_cast<int>(GridTemplates().size()) - 1);
  // The callback holds a Ref and tests it, so a tap that arrives after the controller is gone does
  // nothing.
  currentLevel = BuildGridView(GameplayPanel.Get(), trials.Grid(), boardCentre, boardSize,
                               [self = Ref<Manager>(this)](int index) {
                                 if (self) self->OnCellTap(index);
                               });
  Invoke(kSequence, kShowSeconds, [this] { FlashTargets(); });
}

// Draws the targets only now, after the blank grid has stood for 1.5 s. They stay lit for 2 s, so
// the first tap counts 3.5 s after the grid appears. BeginTrial has already raised TotalTiles,
// hence the score refresh before any tap.
void Manager::FlashTargets() {
  trials.BeginTrial(*GetScene().GetServices().random);
  if (currentLevel) ShowTargets(*currentLevel, trials.Cells(), true);
  UpdateScoreData();
  Invoke(kSequence, kFlashSeconds, [this] {
    if (currentLevel) ShowTargets(*currentLevel, trials.Cells(), false);
    canClick = true;
  });
}

void Manager::OnCellTap(int index) {
  if (!canClick || !HubAcceptsPlayTaps() || !currentLevel) return;
  const TapResult result = trials.Tap(index);
  if (result.outcome == TapOutcome::Ignored) return;
  GameObject& grid = *currentLevel;
  // Measured in the panel's space, because the answer mark below is placed in the panel and not in
  // the grid.
  const Vec2 at = CellPosition(grid, index);
  if (result.outcome == TapOutcome::Right) {
    ShowFound(grid, index);
    PlayRightSound();
    SetHudScore(trials.Score);
    PopPointsAt(*GameplayPanel, at + Vec2{0, 90}, kPointsPerCell);
  } else {
    ShowWrong(grid, index);
    PlayWrongSound();
    if (GameHost* host = Host()) host->LightVibration();
  }
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  if (!result.trialEnded) return;

  GameObject* mark = BuildAnswerMark(GameplayPanel.Get(), result.successful);
  if (mark && mark->Rect()) mark->Rect()->SetAnchoredPosition(at);
  // Must close taps until the next BeginTrial: clickedCells stays at its limit, so another tap on
  // a plain cell would end a trial a second time.
  canClick = false;
  // Tap has already turned the missed targets into Found, so this pass reveals them too. It has to
  // run before EndGame, which destroys the grid that `grid` refers to.
  for (size_t i = 0; i < trials.Cells().size(); ++i)
    if (trials.Cells()[i] == CellState::Found) ShowFound(grid, static_cast<int>(i));
  if (result.gameOver)
    EndGame();
  else
    GenLevel(kNextTrialDelay);
  PlayGameStartSound();
}

// Bests and results are written while `trials` still holds the final counters; resetting them
// earlier would report zeros.
void Manager::EndGame() {
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  LevelSelection* selection = RoundSelection(*this);
  ShowRoundResults(selection, GameplayPanel.Get());
  if (GameHost* host = Host()) host->HideLevelCaption();
  ResetGameData();
  StopTrials();
  EndFitnessRound(*this, FitnessStep::RemindMatrix);
}

void Manager::DestroyLevel() {
  if (currentLevel) Destroy(currentLevel.Get());
  currentLevel.Reset();
}

void Manager::StopTrials() {
  CancelInvoke(kSequence);
  canClick = false;
  DestroyLevel();
}

void Manager::ResetGameData() { trials.ResetGameData(); }

void Manager::UpdateScore() { UpdateRoundBestScore(*this, trials.Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, trials.RightTrials); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, trials.Score, trials.RightTiles, trials.TotalTiles); }

bool Manager::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

// The chain is cancelled before the counters are reset, so no waiting step can act on the new
// game's state.
bool Manager::OnRestart() {
  StopTrials();
  started = false;
  ResetGameData();
  if (GameHost* host = Host()) host->StopRound();
  return true;
}

bool Manager::OnExit() {
  StopTrials();
  started = false;
  ResetGameData();
  if (GameHost* host = Host()) host->HideLevelCaption();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv::RemindMatrix
