#include "games/common/yes_no_round.h"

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

int YesNoRound::GameName() const {
  if (LevelSelection* selection = Selection()) return selection->gameName;
  if (const GameHost* host = Host()) return host->OpenTrainingGame();
  return 0;
}

void YesNoRound::Start() {
  timer = kRoundSeconds;
  UpdateScoreData();
  ClearQuestion();
}

void YesNoRound::btnYes() { Answer(true); }
void YesNoRound::btnNo() { Answer(false); }

void YesNoRound::Answer(bool yes) {
  if (!canClick) return;
  if (yes == YesIsRight())
    Right();
  else
    Wrong();
  GenLevel();
  canClick = false;
}

void YesNoRound::GenLevel() {
  if (genLevel_) StopSequence(genLevel_);
  genLevel_ = StartSequence(GenLevelSequence());
}

Sequence YesNoRound::GenLevelSequence() {
  ++TotalQuestions;
  UpdateScoreData();
  co_await Wait(kNextQuestionDelay);
  ShowNextQuestion();
  canClick = true;
  genLevel_ = 0;
}

void YesNoRound::SpawnFeedback(const Template& effect) {
  if (!effect) return;
  GameObject* copy = GetScene().Instantiate(effect, ObjectPtr());
  if (!copy) return;
  copy->SetLocalScale(1.0f);
  if (RectTransform* rect = copy->Rect())
    rect->SetAnchoredPosition(feedbackPosition);
  else
    copy->SetLocalPosition(feedbackPosition);
  copy->SetActive(true);
}

void YesNoRound::Right() {
  SpawnFeedback(RightAnim);
  if (GameObject* panel = GameplayPanel.Get()) FlashQuestionCards(*panel, true);
  PopPoints(Object(), kPointsPerRight);
  Score += kPointsPerRight;
  ++RightAnswers;
  SetHudScore(Score);
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  PlayRightSound();
}

void YesNoRound::Wrong() {
  SpawnFeedback(WrongAnim);
  if (GameObject* panel = GameplayPanel.Get()) FlashQuestionCards(*panel, false);
  PlayWrongSound();
}

void YesNoRound::UpdateScore() { UpdateBestScore(Store(*this), RoundKeys::Of(GameName()), Score); }

void YesNoRound::UpdateStats() { UpdateBestStat(Store(*this), RoundKeys::Of(GameName()), RightAnswers); }

void YesNoRound::UpdateScoreData() {
  if (LevelSelection* selection = Selection())
    RefreshScoreData(*selection, Store(*this), RoundKeys::Of(GameName()),
                     {Score, AccuracyPercent(RightAnswers, TotalQuestions)});
}

void YesNoRound::EndRound() {
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(Selection(), GameplayPanel.Get());
  ResetData();
  gameover = true;
}

void YesNoRound::ResetData() {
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

bool YesNoRound::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

bool YesNoRound::OnRestart() {
  ResetData();
  return true;
}

bool YesNoRound::OnExit() {
  ResetData();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv
