/*
 * Plays one level: sends cars on a timer, steps the Traffic model, copies each car's position and
 * heading to its view, scores arrivals and ends the level when the clock runs out. Update drives
 * it all frame by frame. GenCar adds views to carViews_ under the car's id and OnArrival removes
 * them. Switch taps enter through OnTrackSelected and go straight to Traffic.
 */
#include "games/training/rationalcar/level_manager.h"

#include <cmath>
#include <string>

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "hub/fitness/fitness_round_end.h"
#include "games/common/round_scoring.h"
#include "games/training/rationalcar/level_view.h"
#include "hub/level_selection.h"
#include "hub/round_clock.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::RationalCar {

namespace {

constexpr int kOpen = 5;
constexpr float kPi = 3.14159265f;

}  // namespace

void LevelManager::Awake() {
  WithInstance::Awake();
  traffic_ = std::make_unique<Traffic>(network);
}

void LevelManager::Start() {
  // Takes its timing from level, which BuildLevel fills in after adding the component.
  carGenTime = level.carGenTime;
  Timer = level.timer;
  carGenTimeTMP = carGenTime;
  tmpTimer = Timer;
  if (LevelSelection* selection = Selection()) SetShown(selection->LevelSelectionPanelwithLevels, false);
  SetHudScore(0);
  UpdateFinishScreenData();
}

LevelSelection* LevelManager::Selection() const { return RoundSelection(*this); }

// Board y grows downward and canvas y upward, hence the minus. With origin (-300, 400), unit 200
// and rowUnit 300, point (1, 2) becomes (-100, -200).
Vec2 LevelManager::ToCanvas(Point p) const { return {boardOrigin.x + p.x * unit, boardOrigin.y - p.y * rowUnit}; }

float LevelManager::CanvasHeading(float boardHeading) const {
  const float radians = boardHeading * kPi / 180;
  // Stretches the direction by the two scales, so cars point along the drawn road. With unit 100
  // and rowUnit 160, 45 degrees becomes about 58; 0 and 90 stay as they are.
  return std::atan2(std::sin(radians) * rowUnit, std::cos(radians) * unit) * 180 / kPi;
}

float LevelManager::Accuracy() const { return AccuracyPercent(RightCars, TotalCars); }

void LevelManager::Update() {
  const float dt = GetScene().DeltaTime();
  if (started) {
    carGenTimeTMP -= dt;
    if (carGenTimeTMP < 0) {
      GenCar();
      // Restarts from the full interval and drops the overshoot, so a gap can be up to a frame
      // longer than carGenTime.
      carGenTimeTMP = carGenTime;
    }
  }
  GameHost* host = Host();
  if (host && host->RoundRunning() && !PausePanelShown()) {
    if (!started) {
      // The spawn countdown is still full here, so the second car follows one whole interval after
      // the first.
      GenCar();
      started = true;
    }
    tmpTimer -= dt;
    // The share of time left: 45 of 60 seconds gives 0.75.
    host->SetRoundClock(tmpTimer / Timer);
    if (tmpTimer <= 0) host->StopRound();
  }
  if (tmpTimer <= 0 && !checkTimerInUpdate && !PausePanelShown()) {
    // Keeps LevelFinish to one run even if Update is called again. The return skips Drive, so no
    // car moves or scores in that frame.
    checkTimerInUpdate = true;
    LevelFinish();
    return;
  }
  Drive(dt);
}

void LevelManager::GenCar() {
  if (level.kinds.empty() || !Cars) return;
  Random& random = *GetScene().GetServices().random;
  const char kind = level.kinds[static_cast<size_t>(random.Range(0, static_cast<int>(level.kinds.size())))];
  const int id = traffic_->Send(kind, level.speed);
  carViews_[id] = BuildCar(Cars.Get(), kind, unit);
  ++TotalCars;
  // BuildCar leaves the view unplaced; a step of zero puts it on its car's position without
  // advancing the traffic.
  Drive(0);
  UpdateFinishScreenData();
}

void LevelManager::Drive(float dt) {
  // Arrivals come first, so views of finished cars are gone before positions are copied.
  for (const Arrival& arrival : traffic_->Step(dt)) OnArrival(arrival);
  for (const Car& car : traffic_->Cars()) {
    auto view = carViews_.find(car.id);
    if (view == carViews_.end() || !view->second) continue;
    view->second->Rect()->SetAnchoredPosition(ToCanvas(car.pos));
    view->second->SetLocalRotation(CanvasHeading(car.heading));
  }
}

// The view goes whether the station was right or wrong; only score, sound and vibration differ.
void LevelManager::OnArrival(const Arrival& arrival) {
  if (auto view = carViews_.find(arrival.carId); view != carViews_.end()) {
    if (view->second) Destroy(view->second.Get());
    carViews_.erase(view);
  }
  const Vec2 at = ToCanvas(network.nodes[static_cast<size_t>(arrival.stationNode)].pos);
  if (auto station = stations.find(arrival.stationNode); station != stations.end() && station->second)
    PulseStation(*station->second, arrival.right);
  if (arrival.right) {
    ++RightCars;
    Score += kPointsPerCar;
    SetHudScore(Score);
    UpdateRoundBestScore(*this, Score);
    UpdateRoundBestStat(*this, RightCars);
    PopPointsAt(Object(), at + Vec2{0, unit * 0.7f}, kPointsPerCar);
    PlayRightSound();
  } else {
    PlayWrongSound();
    if (GameHost* host = Host()) host->LightVibration();
  }
  UpdateFinishScreenData();
}

void LevelManager::OnTrackSelected(int node, int trackID) {
  if (traffic_) traffic_->SetTrack(node, trackID);
}

void LevelManager::UpdateFinishScreenData() { RefreshRoundScoreData(*this, Score, RightCars, TotalCars); }

void LevelManager::LevelFinish() {
  LevelSelection* selection = Selection();
  if (selection && selection->currentGame) Destroy(selection->currentGame.Get());
  // The rest of the method still uses this object, so it relies on Destroy taking effect later,
  // not at once.
  Destroy(ObjectPtr());
  UpdateFinishScreenData();
  // selectedLevel counts from 0: with 5 templates, level 4 is the last, as 4 + 1 >= 5. Without a
  // selection this is false.
  const bool last = selection && selection->selectedLevel + 1 >= static_cast<int>(selection->levelTemplates.size());
  ShowLevelResults(selection, !last);
  const int levelNumber = (selection ? selection->selectedLevel : levelIndex) + 1;

  ISettingsStore& store = *GetScene().GetServices().settings;
  EndFitnessRound(*this, FitnessStep::RationalCars);
  // The number is one past the index just played: finishing index 2 writes the key ending in
  // "_Locked_3", the next level counted from 0.
  if (selection) store.SetInt(selection->GameNameText() + "_Locked_" + std::to_string(levelNumber), kOpen);
}

}  // namespace zv::RationalCar
