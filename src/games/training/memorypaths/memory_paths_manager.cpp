/*
 * Plays the memory round. ShowSequence draws a path, shows its houses and sends off the ball;
 * BallArrived opens the taps; OnHouse scores each tap, then starts the next path or ends the
 * round. canClick is true only between the ball's arrival and the path's end, and StopPuzzle
 * clears the ball, the expected taps and any waiting sequence before each new path and whenever
 * the round is left.
 */
#include "games/training/memorypaths/memory_paths_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/memorypaths/memory_paths_descriptor.h"
#include "games/training/memorypaths/village_view.h"
#include "hub/level_selection.h"
#include "hub/round_clock.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::MemoryPaths {

int Manager::TableOrder() const { return kMemoryPathsGame.tableRow; }

void Manager::Start() { UpdateScoreData(); }

// Starts a round from nothing. The overload with a delay leaves the score and the level alone,
// which is how they carry over from one path to the next.
void Manager::GenPuzzle() {
  Level = 0;
  TotalHomes = 0;
  RightHomes = 0;
  Score = 0;
  UpdateScoreData();
  GenPuzzle(0);
}

void Manager::GenPuzzle(float delay) {
  StopPuzzle();
  showing_ = StartSequence(ShowSequence(delay));
}

void Manager::StopPuzzle() {
  if (showing_) StopSequence(showing_);
  showing_ = 0;
  if (BallPath* old = currentBall.Get()) {
    // The ball is stopped and hidden first, so it can neither arrive nor be seen should its object
    // last a little beyond the Destroy call.
    old->moving = false;
    old->CancelInvoke();
    old->Object().SetActive(false);
    Destroy(old->ObjectPtr());
  }
  currentBall.Reset();
  canClick = false;
  ClickHomes = HouseSequence();
}

Sequence Manager::ShowSequence(float delay) {
  // The wait comes before the houses are hidden, so the finished path and its last mark stay in
  // view until the next one begins.
  if (delay > 0) co_await Wait(delay);
  for (const Ref<HouseSelect>& house : Homes)
    if (house) house->Object().SetActive(false);
  const std::vector<int> order =
      DrawSequence(static_cast<int>(Homes.size()), SequenceLength(Level), *GetScene().GetServices().random);
  GameObject* parent = village.Get();
  GameObject* ballObject = parent && ball ? Instantiate(ball, parent) : nullptr;
  BallPath* path = ballObject ? ballObject->GetComponent<BallPath>() : nullptr;
  std::vector<int> visits;
  for (const int index : order) {
    HouseSelect* house = Homes[static_cast<size_t>(index)].Get();
    // A missing house is left out of the waypoints, the expected taps and TotalHomes alike, so the
    // ball's route and the order to be tapped still agree.
    if (!house) continue;
    house->Object().SetActive(true);
    if (path) path->waypoints.push_back(house->Object().Rect()->AnchoredPosition());
    visits.push_back(index);
    ++TotalHomes;
  }
  ClickHomes = HouseSequence(visits);
  if (!path || path->waypoints.empty()) co_return;
  ballObject->Rect()->SetAnchoredPosition(path->waypoints.front());
  // The callback holds a Ref and checks it on arrival, so it does nothing if the controller is
  // gone by then.
  path->onArrived = [self = Ref<Manager>(this)] {
    if (Manager* m = self.Get()) m->BallArrived();
  };
  path->moving = true;
  ballObject->SetActive(true);
  currentBall = path;
  // The sequence is about to end by itself, so its handle is dropped and StopPuzzle will not try
  // to stop it.
  showing_ = 0;
}

void Manager::BallArrived() {
  currentBall.Reset();
  canClick = true;
}

void Manager::SpawnEffect(const Template& effect, int house) {
  GameObject* parent = village.Get();
  HouseSelect* target = house < static_cast<int>(Homes.size()) ? Homes[static_cast<size_t>(house)].Get() : nullptr;
  if (!effect || !parent || !target) return;
  GameObject* copy = Instantiate(effect, parent);
  if (!copy) return;
  if (RectTransform* rect = copy->Rect()) rect->SetAnchoredPosition(target->Object().Rect()->AnchoredPosition());
  copy->SetActive(true);
}

void Manager::OnHouse(int index) {
  if (!canClick || !HubAcceptsPlayTaps()) return;
  GameHost* host = Host();
  // Tap has three outcomes that matter here: a wrong house ends the round, a right one scores, and
  // the right one that completes the path scores and then also starts the next path.
  const TapResult tap = ClickHomes.Tap(index);
  if (tap == TapResult::Wrong) {
    SpawnEffect(WrongAnimation, index);
    PlayWrongSound();
    UpdateScoreData();
    canClick = false;
    if (host) host->HeavyVibration();
    GameOver();
    return;
  }
  SpawnEffect(RightAnimation, index);
  Score += kPointsPerHouse;
  SetHudScore(Score);
  ++RightHomes;
  PlayRightSound();
  if (host) host->LightVibration();
  UpdateRoundBestScore(*this, Score);
  UpdateScoreData();
  if (tap != TapResult::Complete) return;
  UpdateRoundBestStat(*this, Level);
  UpdateScoreData();
  ++Level;
  // Besides scheduling the next path this closes the taps at once, so tapping during the delay has
  // no effect.
  GenPuzzle(kNextSequenceDelay);
  PlayGameStartSound();
}

void Manager::GameOver() {
  StopPuzzle();
  if (GameHost* host = Host()) host->StopRound();
  // The wrong house's mark shows a moment before the results cover the village.
  Invoke("ShowResults", kResultsDelay, [this] { ShowRoundResults(RoundSelection(*this), GameplayPanel.Get()); });
}

void Manager::UpdateScoreData() {
  if (TotalHomes == 0) TotalHomes = 1;
  if (LevelSelection* selection = RoundSelection(*this))
    if (ISettingsStore* store = GetScene().GetServices().settings)
      RefreshScoreData(*selection, *store, RoundKeys::Of(RoundGameName(*this)),
                       {Score, PathAccuracy(RightHomes, TotalHomes)});
}

bool Manager::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  GenPuzzle();
  return true;
}

bool Manager::OnRestart() {
  StopPuzzle();
  // Results may still be due from a wrong tap; without the cancel they would appear over the new
  // round.
  CancelInvoke("ShowResults");
  return true;
}

bool Manager::OnExit() {
  StopPuzzle();
  CancelInvoke("ShowResults");
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv::MemoryPaths
