/*
 * Runs the question cycle of a clocked round: each question is scheduled, waited for and opened to
 * answers, and an accepted answer is scored and schedules the next one. A sequence does the
 * waiting, and its handle genLevel_ lets a newer question or a reset stop one that has not
 * appeared yet. canClick is the gate that keeps answers out between questions. The counters feed
 * the best values and the score data, so results are stored and shown before ResetData zeroes
 * them.
 */
#include "games/common/answer_round.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "hub/level_selection.h"
#include "hub/round_records.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv {

namespace {

ISettingsStore& Store(const Component& c) { return *c.GetScene().GetServices().settings; }

}  // namespace

// The level selection's name wins; without one the host's open training game is used, and 0 stands
// for neither being there.
int AnswerRound::GameName() const {
  if (LevelSelection* selection = Selection()) return selection->gameName;
  if (const GameHost* host = Host()) return host->OpenTrainingGame();
  return 0;
}

void AnswerRound::Start() {
  timer = kRoundSeconds;
  UpdateScoreData();
  ClearQuestion();
}

void AnswerRound::Judge(bool right) {
  if (!canClick) return;
  if (right)
    Right();
  else
    Wrong();
  GenLevel();
  canClick = false;
}

void AnswerRound::GenLevel(float delay) {
  if (genLevel_) StopSequence(genLevel_);
  genLevel_ = StartSequence(GenLevelSequence(delay));
}

Sequence AnswerRound::GenLevelSequence(float delay) {
  ++TotalQuestions;
  UpdateScoreData();
  canClick = false;
  co_await Wait(delay);
  // Cleared before the question is drawn, so QuestionPending() is already false in
  // ShowNextQuestion and a GenLevel made there does not stop the sequence it runs in.
  genLevel_ = 0;
  ShowNextQuestion();
  canClick = true;
}

void AnswerRound::SpawnFeedback(const Template& effect) {
  if (!effect) return;
  GameObject* copy = GetScene().Instantiate(effect, ObjectPtr());
  if (!copy) return;
  copy->SetLocalScale(1.0f);
  if (RectTransform* rect = copy->Rect())
    rect->SetAnchoredPosition(feedbackPosition);
  else
    copy->SetLocalPosition(feedbackPosition);
  // Activated last, so the copy is already scaled and placed when it turns on.
  copy->SetActive(true);
}

void AnswerRound::FlashQuestion(bool right) {
  if (GameObject* panel = GameplayPanel.Get()) FlashQuestionCards(*panel, right);
  FlashQuestionCards(Object(), right);
}

void AnswerRound::Right() {
  SpawnFeedback(RightAnim);
  FlashQuestion(true);
  PopPoints(Object(), kPointsPerRight);
  // Raised before the calls below, which read Score and RightAnswers: from 100 points the HUD and
  // the best score get 150.
  Score += kPointsPerRight;
  ++RightAnswers;
  SetHudScore(Score);
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  PlayRightSound();
}

void AnswerRound::Wrong() {
  SpawnFeedback(WrongAnim);
  FlashQuestion(false);
  PlayWrongSound();
  if (vibratesOnWrong)
    if (GameHost* host = Host()) host->LightVibration();
}

void AnswerRound::UpdateScore() { UpdateBestScore(Store(*this), RoundKeys::Of(GameName()), Score); }

void AnswerRound::UpdateStats() { UpdateBestStat(Store(*this), RoundKeys::Of(GameName()), RightAnswers); }

void AnswerRound::UpdateScoreData() {
  if (LevelSelection* selection = Selection())
    RefreshScoreData(*selection, Store(*this), RoundKeys::Of(GameName()),
                     {Score, AccuracyPercent(RightAnswers, TotalQuestions), RightAnswers});
}

void AnswerRound::EndRound() {
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(Selection(), GameplayPanel.Get());
  ResetData();
  gameover = true;
}

void AnswerRound::ResetData() {
  canClick = false;
  Score = 0;
  TotalQuestions = 0;
  RightAnswers = 0;
  ResetClock();
  if (GameHost* host = Host()) host->StopRound();
  // A question still waiting to appear belongs to the round being reset.
  if (genLevel_) {
    StopSequence(genLevel_);
    genLevel_ = 0;
  }
  ClearQuestion();
  for (GameObject* child : Object().Children()) Destroy(child);
}

bool AnswerRound::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

bool AnswerRound::OnRestart() {
  ResetData();
  return true;
}

bool AnswerRound::OnExit() {
  ResetData();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv
