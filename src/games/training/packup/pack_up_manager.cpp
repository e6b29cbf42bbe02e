/*
 * Runs a round of Pack Up as a loop: callGenBag deals and shows a bag, the bag reports its fold to
 * Judged, and Judged scores it and asks GenBag for the next. The counters live here and are zeroed
 * by Clear, which the round's end, a restart and an exit all go through.
 */
#include "games/training/packup/pack_up_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/packup/pack_up_bag_view.h"
#include "games/training/packup/pack_up_descriptor.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::PackUp {

Ref<Manager> Manager::Instance;

int Manager::TableOrder() const { return kPackUpGame.tableRow; }

void Manager::Awake() {
  ClockedRound::Awake();
  Instance = this;
}

void Manager::OnDestroy() {
  // Guards against emptying Instance when another manager has since taken it over.
  if (Instance.Get() == this) Instance.Reset();
  ClockedRound::OnDestroy();
}

void Manager::Start() {
  timer = kRoundSeconds;
  UpdateScoreData();
}

void Manager::GenBag() {
  Invoke("callGenBag", kNextBagDelay, [this] { callGenBag(); });
}

void Manager::callGenBag() {
  if (currentBag) Destroy(currentBag.Get());
  currentBag.Reset();
  // Without layouts no bag appears and TotalBags stays as it is.
  if (allBags.empty()) return;
  Random& random = *GetScene().GetServices().random;
  const BagShape& shape = allBags[static_cast<size_t>(random.Range(0, static_cast<int>(allBags.size())))];
  const Bag bag = DealBag(shape, random, static_cast<int>(ItemGlyphs().size()));
  GameObject* view = BuildBag(ObjectPtr(), bag, bagCentre);
  if (auto* items = view->GetComponent<PlaceItems>()) {
    items->onJudged = [this](bool right, Vec2 at) { Judged(right, at); };
    items->acceptsTaps = [] { return HubAcceptsPlayTaps(); };
  }
  currentBag = view;
  // Counted when shown, not when judged: with five bags judged and a sixth still open, TotalBags
  // is 6.
  ++TotalBags;
}

void Manager::SpawnMark(const Template& mark, Vec2 at) {
  if (!mark) return;
  GameObject* copy = GetScene().Instantiate(mark, ObjectPtr());
  if (!copy) return;
  if (RectTransform* rect = copy->Rect()) rect->SetAnchoredPosition(at);
  copy->SetActive(true);
}

void Manager::Judged(bool right, Vec2 at) {
  // A verdict outside a running round neither scores nor asks for another bag.
  if (!started || gameover) return;
  if (right) {
    SpawnMark(RightAnim, at);
    PlayRightSound();
    Score += kPointsPerBag;
    SetHudScore(Score);
    ++RightBags;
    PopPointsAt(Object(), at + Vec2{0, 110}, kPointsPerBag);
  } else {
    SpawnMark(WrongAnim, at);
    PlayWrongSound();
    if (GameHost* host = Host()) host->LightVibration();
  }
  GenBag();
}

// The bests and the results must be written before Clear, which zeroes Score, RightBags and
// TotalBags. Setting gameover last leaves it true whatever ResetClock does.
void Manager::EndRound() {
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  Clear(true);
  gameover = true;
}

void Manager::ResetGame() { Clear(false); }

void Manager::Clear(bool atRoundEnd) {
  // The next bag still waiting and the bag mid-fold belong to the round being reset.
  CancelInvoke("callGenBag");
  currentBag.Reset();
  // Everything the round spawned hangs under this object, so this removes the bag along with any
  // marks still showing.
  for (GameObject* child : Object().Children()) Destroy(child);
  ResetClock();
  if (GameHost* host = Host()) host->StopRound();
  RightBags = 0;
  TotalBags = 0;
  Score = 0;
  SetHudScore(0);
  // The finish screen keeps the values of the round that just ended.
  if (!atRoundEnd) UpdateScoreData();
}

void Manager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, RightBags); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, RightBags, TotalBags); }

bool Manager::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

bool Manager::OnRestart() {
  ResetGame();
  return true;
}

bool Manager::OnExit() {
  ResetGame();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv::PackUp
