/*
 * Drives the game as a loop of trials. genLevel builds a board and hooks its callbacks, the
 * arriving ball leads to Judge, and Judge schedules NextTrial, which returns to genLevel or ends
 * the game. currentLevel holds the board in play, and next_ is nonzero from a judgement until its
 * delay is over, which also blocks a second judgement of the same board. Round start, restart and
 * exit all pass through ClearGame.
 */
#include "games/training/recallball/recall_ball_levels.h"

#include <string>

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/recallball/recall_ball_board.h"
#include "games/training/recallball/recall_ball_descriptor.h"
#include "hub/round_results.h"
#include "localization/localization_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/graphic.h"

namespace zv::RecallTheBall {

int Levels::TableOrder() const { return kRecallTheBallGame.tableRow; }

void Levels::Start() {
  progress = {};
  UpdateScoreData();
}

bool Levels::OnRoundStart() {
  // Resets the counters before genLevel reads them, so a round begins at template 0 and trial 1.
  ClearGame();
  if (GameObject* panel = GameplayPanel.Get()) panel->SetActive(true);
  genLevel();
  return true;
}

void Levels::genLevel() {
  progress.levelID = ClampLevel(progress.levelID);
  RemoveBoard();
  GameObject* panel = GameplayPanel.Get();
  if (!panel || !buildBoard) return;
  Manager* board = buildBoard(panel, BoardTemplates()[static_cast<size_t>(progress.levelID)]);
  if (!board) return;
  currentLevel = board->ObjectPtr();
  // The board stores both callbacks, so they hold a Ref to this controller and do nothing once it
  // is gone.
  board->onChoosing = [self = Ref<Levels>(this)] {
    if (Levels* levels = self.Get()) levels->ShowHint(true);
  };
  ShowHint(false);
  board->onBallArrived = [self = Ref<Levels>(this)](GameObject& light, bool right) {
    if (Levels* levels = self.Get()) levels->Judge(light, right);
  };
  if (GameHost* host = Host())
    host->ShowLevelCaption(ShapeForDisplay(LocalizeUnshaped(texts::kTrials) + " " + std::to_string(progress.TrialID) +
                                           "/" + std::to_string(kTrials)));
  // The first board comes with the round's countdown and its own sound.
  if (progress.TrialID > 1) PlayGameStartSound();
}

void Levels::ShowHint(bool choosing) {
  if (GameObject* mirrors = MirrorsHint.Get()) mirrors->SetActive(!choosing);
  if (GameObject* light = LightHint.Get()) light->SetActive(choosing);
}

void Levels::SpawnAt(const Template& effect, GameObject* light) {
  GameObject* board = currentLevel.Get();
  if (!effect || !board || !light) return;
  GameObject* copy = GetScene().Instantiate(effect, board);
  if (!copy) return;
  // The copy is a child of the board, so the light's world position is converted to the board's
  // local space. It also goes away with the board.
  if (RectTransform* rect = copy->Rect()) rect->SetAnchoredPosition(board->InverseTransformPoint(light->Position().xy()));
  copy->SetActive(true);
}

void Levels::Judge(GameObject& reached, bool right) {
  Manager* board = currentLevel ? currentLevel->GetComponent<Manager>() : nullptr;
  // Drops a result when the board is gone, when this trial has already been judged or when the
  // game is over.
  if (!board || next_ || progress.Finished()) return;
  if (GameObject* on = reached.FindChild("Arrived")) on->SetActive(true);
  progress.Judge(right);
  if (right) {
    SpawnAt(RightAnim, &reached);
    // The 90 in the offset is a distance above the light in board units, not the points, which are
    // kPointsPerRight.
    PopPointsAt(*board->ObjectPtr(), board->Object().InverseTransformPoint(reached.Position().xy()) + Vec2{0, 90},
                kPointsPerRight);
    SetHudScore(progress.Score);
  } else {
    // The cross goes on the light the player chose, while "Arrived" lights up where the ball
    // really went.
    SpawnAt(WrongAnim, board->SelectedLight.Get());
  }
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  if (right)
    PlayRightSound();
  else
    PlayWrongSound();
  if (GameHost* host = Host()) host->LightVibration();
  if (GameObject* ball = board->ball.Get())
    if (auto* picture = ball->GetComponent<Graphic>()) picture->SetEnabled(false);
  next_ = StartSequence(NextTrial());
}

Sequence Levels::NextTrial() {
  co_await Wait(kNextTrialSeconds);
  // Cleared before the next board is built: if it stayed nonzero, Judge would ignore that board's
  // ball and the game would stop there.
  next_ = 0;
  if (progress.Finished())
    EndGame();
  else
    genLevel();
}

void Levels::EndGame() {
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  if (GameHost* host = Host()) {
    host->StopRound();
    host->HideLevelCaption();
  }
  RemoveBoard();
}

void Levels::RemoveBoard() {
  if (GameObject* board = currentLevel.Get()) {
    board->SetActive(false);  // out of taps and of the ray caster now, freed at the end of the frame
    Destroy(board);
  }
  currentLevel.Reset();
}

void Levels::ClearGame() {
  // The pending sequence is stopped first, or it would build a board into the cleared game up to 2
  // s later.
  if (next_) {
    StopSequence(next_);
    next_ = 0;
  }
  RemoveBoard();
  progress = {};
}

void Levels::ResetData() {
  ClearGame();
  if (GameHost* host = Host()) {
    host->StopRound();
    host->HideLevelCaption();
  }
}

void Levels::UpdateScore() { UpdateRoundBestScore(*this, progress.Score); }

void Levels::UpdateStats() { UpdateRoundBestStat(*this, progress.RightTrials); }

// TrialID is the running trial, so one less have been judged: 0 in a new game, 15 when TrialID
// reaches 16 at the end.
void Levels::UpdateScoreData() { RefreshRoundScoreData(*this, progress.Score, progress.RightTrials, progress.TrialID - 1); }

bool Levels::OnRestart() {
  ResetData();
  return true;
}

bool Levels::OnExit() {
  ResetData();
  // The counters are already back to a new game here, so this refresh passes a score and trial
  // count of 0.
  UpdateScoreData();
  if (GameObject* panel = GameplayPanel.Get()) panel->SetActive(false);
  return true;
}

}  // namespace zv::RecallTheBall
