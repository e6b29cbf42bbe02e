/*
 * Runs the insect game from the first insect to the last bite. Update begins play once the host
 * reports a running round, then lets the clock decide when GenInsect adds another insect. The
 * insects call back through Smash when pressed and InsectReachedPlate when they arrive. `started`
 * marks a game in progress; ResetData clears it, which also stops the spawning.
 */
#include "games/training/insectsmasher/insect_smasher_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/insectsmasher/destroy_insect.h"
#include "games/training/insectsmasher/insect_looks.h"
#include "games/training/insectsmasher/insect_smasher_descriptor.h"
#include "hub/round_clock.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::InsectSmasher {

Ref<Manager> Manager::Instance;

int Manager::TableOrder() const { return kInsectSmasherGame.tableRow; }

void Manager::Awake() {
  TrainingGame::Awake();
  Instance = this;
}

void Manager::OnDestroy() {
  // Cleared only if it still points here, so a manager that has taken over Instance since then
  // keeps it.
  if (Instance.Get() == this) Instance.Reset();
  TrainingGame::OnDestroy();
}

void Manager::Start() {
  clock.Reset();
  UpdateScoreData();
  UpdatePlate();
}

void Manager::Update() {
  GameHost* host = Host();
  // The first insect comes as soon as the round runs, without waiting for an interval of the
  // clock.
  if (host && host->RoundRunning() && !PausePanelShown() && !started) {
    GenInsect();
    started = true;
  }
  // The clock advances only while the hub accepts play taps, so time spent otherwise does not
  // bring insects closer together.
  if (started && HubAcceptsPlayTaps() && clock.Advance(GetScene().DeltaTime())) GenInsect();
}

// With the centre at (0, -130) and 96 pixels per unit, world (1, 2) lands on (96, 62).
Vec2 Manager::ToCanvas(Vec2 world) const { return fieldCentre + world * pixelsPerUnit; }

void Manager::GenInsect() {
  if (insectTemplates.empty()) return;
  const Spawn spawn = DrawSpawn(*GetScene().GetServices().random, static_cast<int>(insectTemplates.size()));
  GameObject* insect = GetScene().Instantiate(insectTemplates[static_cast<size_t>(spawn.kind)], ObjectPtr());
  if (!insect) return;
  if (auto* crawler = insect->GetComponent<DestroyInsect>()) {
    crawler->manager = this;
    // The start position is set and shown before the insect is activated, so it does not appear
    // elsewhere first.
    crawler->crawler = {spawn.position, spawn.rotation};
    crawler->Show();
  }
  insect->SetActive(true);
  ++TotalInsect;
  UpdateScoreData();
}

bool Manager::Smash(DestroyInsect& insect) {
  // A smashed insect stays on screen until its animation ends; pressing it again must not score
  // twice.
  if (insect.dead() || !HubAcceptsPlayTaps()) return false;
  Score += kPointsPerInsect;
  SetHudScore(Score);
  ++RightInsect;
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  insect.Die();
  PopPointsAt(Object(), ToCanvas(insect.crawler.position) + Vec2{0, 60}, kPointsPerInsect);
  PlayRightSound();
  return true;
}

void Manager::InsectReachedPlate() {
  if (!started) return;  // the game ended earlier in this frame
  const bool eighth = plate.Bite();
  if (eighth) {
    Gameover();
  } else if (GameObject* p = Plate.Get()) {
    WobblePlate(*p);
  }
  UpdatePlate();
}

void Manager::UpdatePlate() {
  GameObject* p = Plate.Get();
  if (!p) return;
  const auto& pictures = p->Children();
  // Exactly the child at index plateID is active; an index past the last child would hide them
  // all.
  for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetActive(static_cast<int>(i) == plate.plateID);
}

// The results are published and shown before ResetData, which zeroes the counters they are made
// from.
void Manager::Gameover() {
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  ResetData();
}

void Manager::ResetData() {
  plate = {};
  Score = 0;
  TotalInsect = 0;
  RightInsect = 0;
  started = false;
  // A new game starts at the first interval, not at the pace the last one reached.
  clock.Reset();
  if (GameHost* host = Host()) host->StopRound();
  // Insects are created under this object, so clearing its children removes the live and the
  // smashed ones alike.
  for (GameObject* child : Object().Children()) Destroy(child);
  UpdatePlate();
}

void Manager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, RightInsect); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, RightInsect, TotalInsect); }

bool Manager::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

bool Manager::OnRestart() {
  ResetData();
  return true;
}

bool Manager::OnExit() {
  ResetData();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv::InsectSmasher
