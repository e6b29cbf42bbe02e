/*
 * Runs a level: it counts down the time, shows orders, and takes a cup from ingredient to filling
 * to judgement. Update drives the clock and the fills, while taps arrive through btnIngredient,
 * FillCup and TapOnCup. A cup claims its order when filling starts, and its points are paid when
 * it is tapped at the right level. Orders (the views), orders (their data) and leaving_ share one
 * slot index. When time is up, the level waits for cups still filling, then LevelFinish shows the
 * results.
 */
#include "games/training/coffeemaker/manager.h"

#include <algorithm>

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/coffeemaker/counter_view.h"
#include "games/training/coffeemaker/cup_manager.h"
#include "games/training/coffeemaker/order_manager.h"
#include "hub/level_selection.h"
#include "hub/round_clock.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::CoffeeMaker {

namespace {

constexpr float kGenCupsDelay = 0.01f;
constexpr float kServedCupLeaves = 1.25f;
constexpr float kServedGenCups = 1.251f;

// A judging tap counts while the level runs or, once its time is up, until its last cup is
// judged; never during the countdown, the pause or the how-to-play panel.
bool AcceptsJudgingTap(const Manager& manager) {
  if (PausePanelShown()) return false;
  const GameHost* host = Host();
  if (host && host->HowToPlayShown()) return false;
  return HubAcceptsPlayTaps() || manager.tmpTimer <= 0;
}

// False without a host, so ingredient and fill taps are then ignored.
bool RoundRunning() {
  const GameHost* host = Host();
  return host && host->RoundRunning();
}

}  // namespace

void Manager::Awake() { WithInstance::Awake(); }

void Manager::Start() {
  Timer = level.seconds;
  // Must be set before the first Update, which takes a value of 0 or less as the end of the level.
  tmpTimer = Timer;
  // Both lists get one entry per slot view, since they are indexed together without further
  // checks.
  orders.assign(Orders.size(), Order{});
  leaving_.assign(Orders.size(), false);
  if (LevelSelection* selection = Selection()) SetShown(selection->LevelSelectionPanelwithLevels, false);
  SetHudScore(0);
  GenCups();
  UpdateFinishScreenData();
}

LevelSelection* Manager::Selection() const { return RoundSelection(*this); }

// Measured against orders shown, not cups made: 6 right cups out of 8 orders shown count as 6 of
// 8, even if some orders were still open.
float Manager::Accuracy() const { return LevelAccuracy(rightFillCount, totalOrders); }

// `ingredient` is a position in the level's list. Outside it the result is an empty string.
const char* Manager::Glyph(int ingredient) const {
  if (ingredient < 0 || ingredient >= static_cast<int>(level.ingredients.size())) return "";
  return Ingredients()[static_cast<size_t>(level.ingredients[static_cast<size_t>(ingredient)])].glyph;
}

void Manager::Update() {
  const float dt = GetScene().DeltaTime();
  GameHost* host = Host();
  if (host && host->RoundRunning() && !PausePanelShown()) {
    // The first order waits for the first running frame, so none appears while the round has yet
    // to start.
    if (!started) {
      started = true;
      ShowOrder();
    }
    tmpTimer -= dt;
    // The share of time left, kept from going below 0: 30 s of 120 gives 0.25. The level's seconds
    // must not be 0.
    host->SetRoundClock(std::max(tmpTimer, 0.0f) / Timer);
    if (tmpTimer <= 0) host->StopRound();
  }
  // Outside the running check on purpose: a cup still filling when time runs out goes on until it
  // is tapped or spills.
  AdvanceCups(dt);
  // The flag lets LevelFinish run once. A cup served after time is up stops filling at once, so
  // the level can end on the next Update, before its farewell animation is over.
  if (tmpTimer <= 0 && !checkTimerInUpdate && !PausePanelShown() && !checkCupFilling()) {
    checkTimerInUpdate = true;
    LevelFinish();
  }
}

void Manager::AdvanceCups(float dt) {
  for (Filler& filler : Fillers) {
    CupManager* cup = filler.cup.Get();
    if (!cup || !cup->filling) continue;
    cup->Advance(dt);
    const Fill fill = cup->CurrentFill();
    // Over is tested first, so an overfull cup shows the red light and not the green one.
    if (fill.Over()) ShowFillLights(filler, false, true);
    else if (fill.Right()) ShowFillLights(filler, true, false);
    // A cup left too long is thrown away without a tap. That clears the machine's cup but does not
    // resize Fillers, so the loop may go on.
    if (fill.Spilt()) CheckFilledCupWrong(*cup);
  }
}

void Manager::ShowFillLights(const Filler& filler, bool right, bool over) {
  SetShown(filler.CorrectFill, right);
  SetShown(filler.OverFill, over);
}

// Gives null once the machine has let go of the cup, even while the cup is still on screen. This
// is how taps on served or thrown-away cups are turned down.
Filler* Manager::FillerOf(const CupManager& cup) {
  if (cup.filler < 0 || cup.filler >= static_cast<int>(Fillers.size())) return nullptr;
  Filler& filler = Fillers[static_cast<size_t>(cup.filler)];
  return filler.cup.Get() == &cup ? &filler : nullptr;
}

void Manager::GenCups() {
  for (size_t i = 0; i < Fillers.size(); ++i) {
    Filler& filler = Fillers[i];
    // Lower-case `cup` is the cup standing there, `Cup` the spot for it. Machines that have a cup
    // are skipped, so calling this again is harmless.
    if (filler.cup || !filler.Cup) continue;
    filler.cup = BuildCup(filler.Cup.Get(), static_cast<int>(i));
    if (filler.Button) filler.Button->interactable = false;
  }
  SelectEmptyCup();
}

// Keeps a selection whose ring is showing; otherwise it takes the first empty cup in machine
// order. With no empty cup, SelectedCup stays as it was.
void Manager::SelectEmptyCup() {
  for (const Filler& filler : Fillers)
    if (filler.cup && !filler.cup->gone && filler.cup->imgSelected && filler.cup->imgSelected->ActiveSelf()) return;
  for (const Filler& filler : Fillers) {
    CupManager* cup = filler.cup.Get();
    if (!cup || cup->gone || !cup->recipe.Empty()) continue;
    SelectedCup = cup;
    cup->SelectCup();
    return;
  }
}

void Manager::ShowOrder() {
  size_t slot = 0;
  while (slot < Orders.size() && Orders[slot] && Orders[slot]->Shown()) ++slot;
  // With no free slot it returns before setting the next timer, so this chain of orders ends here.
  // HideOrder starts one again when a slot comes free.
  if (slot >= Orders.size() || !Orders[slot]) return;
  Random& random = *GetScene().GetServices().random;
  orders[slot] = DrawOrder(random, static_cast<int>(level.ingredients.size()), level.doubleOrders);
  leaving_[slot] = false;
  if (RoundRunning()) Invoke("ShowOrder", kOrderInterval, [this] { ShowOrder(); });
  // Counts the order as soon as it is shown, so accuracy drops until a cup is served for it.
  ++totalOrders;
  Orders[slot]->ShowOrder(Glyph(orders[slot].ingredient), orders[slot].portions);
  UpdateFinishScreenData();
}

void Manager::HideOrder(int slot) {
  const size_t s = static_cast<size_t>(slot);
  // A negative slot becomes a huge number in the cast and fails the size check. The leaving_ check
  // keeps a second cup that matches the same order from starting the hiding twice.
  if (s >= Orders.size() || !Orders[s] || leaving_[s]) return;
  leaving_[s] = true;
  Orders[s]->PlayHide();
  Invoke("HideOrder", kOrderHideSeconds, [this, s] {
    // The order data stays marked as shown until the animation is over; only then is the slot
    // cleared and its refill timed.
    orders[s].shown = false;
    leaving_[s] = false;
    if (Orders[s]) Orders[s]->Hide();
    Invoke("ShowOrder", kOrderRefill, [this] { ShowOrder(); });
  });
}

// A Score of 0 means that no order has been matched yet; CheckFilledCupRight relies on that.
void Manager::checkorder(CupManager& cup) {
  const int slot = MatchOrder(orders, cup.recipe);
  if (slot < 0) return;
  cup.Score = kPointsPerCup;
  // A slot already hidden kept the order it served: the cup counts, nothing more leaves.
  if (orders[static_cast<size_t>(slot)].shown) HideOrder(slot);
}

bool Manager::checkCupFilling() const {
  return std::any_of(Fillers.begin(), Fillers.end(), [](const Filler& f) { return f.cup && f.cup->filling; });
}

void Manager::btnIngredient(int ingredient) {
  if (!RoundRunning() || PausePanelShown()) return;
  PlayClickSound();
  CupManager* cup = SelectedCup.Get();
  if (!cup || cup->gone) return;
  // Read before AddIngredient changes the recipe. The first ingredient enables the fill button and
  // keeps this cup as the target for a second; after the second, the selection moves on.
  const bool wasEmpty = cup->recipe.Empty();
  if (!cup->AddIngredient(ingredient, Glyph(ingredient), IngredientLiquid(level.ingredients[static_cast<size_t>(ingredient)])))
    return;
  if (wasEmpty) {
    if (Filler* filler = FillerOf(*cup); filler && filler->Button) filler->Button->interactable = true;
  } else {
    SelectEmptyCup();
  }
}

void Manager::FillCup(int index) {
  if (!RoundRunning() || PausePanelShown()) return;
  if (index < 0 || index >= static_cast<int>(Fillers.size())) return;
  Filler& filler = Fillers[static_cast<size_t>(index)];
  CupManager* cup = filler.cup.Get();
  // A machine without a cup, or with one that is empty or already filling, ignores the tap.
  if (!cup || cup->gone || cup->filling || cup->recipe.Empty()) return;
  PlayClickSound();
  cup->StartFilling();
  if (filler.Button) filler.Button->interactable = false;
  SelectEmptyCup();
  // The order is claimed now, not when the cup is finished. If this cup later spills, its order
  // has left all the same.
  checkorder(*cup);
}

void Manager::TapOnCup(CupManager& cup) {
  if (cup.gone || !FillerOf(cup)) return;
  if (cup.filling) {
    if (!AcceptsJudgingTap(*this)) return;
    // While filling, a tap judges the cup: overfull is thrown away, ready is served, and too early
    // does nothing.
    const Fill fill = cup.CurrentFill();
    if (fill.Over()) CheckFilledCupWrong(cup);
    else if (fill.Ready()) CheckFilledCupRight(cup);
    return;  // before the right level it keeps filling
  }
  if (!HubAcceptsPlayTaps()) return;
  // A tap on a cup with ingredients that is not yet filling discards it. No order is touched,
  // since none is claimed before filling.
  if (!cup.recipe.Empty()) {
    ThrowAway(cup);
    return;
  }
  // Clears the ring from the empty cups, this one included, before it is set again below, so one
  // ring remains.
  for (const Filler& filler : Fillers)
    if (filler.cup && !filler.cup->gone && filler.cup->recipe.Empty()) filler.cup->Unselect();
  PlayClickSound();
  SelectedCup = &cup;
  cup.SelectCup();
}

void Manager::ThrowAway(CupManager& cup) {
  // Looked up first, because FillerOf no longer finds the cup after the reset below.
  Filler* filler = FillerOf(cup);
  cup.gone = true;
  cup.filling = false;
  if (filler) {
    ShowFillLights(*filler, false, false);
    if (filler->Button) filler->Button->interactable = false;
    filler->cup.Reset();
  }
  // Needs the cup's position, so it comes before Destroy.
  if (Cups) ShowThrownAway(*Cups, cup.Object());
  if (SelectedCup.Get() == &cup) SelectedCup.Reset();
  Destroy(cup.ObjectPtr());
  Invoke("GenCups", kGenCupsDelay, [this] { GenCups(); });
  PlayWrongSound();
  if (GameHost* host = Host()) host->LightVibration();
}

void Manager::CheckFilledCupRight(CupManager& cup) {
  Filler* filler = FillerOf(cup);
  if (!filler || cup.gone) return;
  ShowFillLights(*filler, false, false);
  // A second chance: an order that appeared during the filling can still match. If none does, even
  // a perfectly filled cup is thrown away.
  if (cup.Score == 0) checkorder(cup);
  if (cup.Score == 0) {
    ThrowAway(cup);
    return;
  }
  cup.ShowRightAnimation();
  cup.gone = true;
  // Frees the machine at once, while the cup itself stays visible for its animation.
  filler->cup.Reset();
  if (SelectedCup.Get() == &cup) SelectedCup.Reset();
  // Score and count are raised first, since the best values, the HUD and the results below are
  // taken from them.
  score += cup.Score;
  ++rightFillCount;
  UpdateRoundBestScore(*this, score);
  UpdateRoundBestStat(*this, rightFillCount);
  SetHudScore(score);
  UpdateFinishScreenData();
  if (Cups) {
    const Vec2 at = Cups->InverseTransformPoint(cup.Object().TransformPoint({0, 0}));
    PopPointsAt(*Cups, at + Vec2{0, 150}, cup.Score);
  }
  Invoke("DestroyCup", kServedCupLeaves, [cupRef = Ref<GameObject>(cup.ObjectPtr())] {
    if (cupRef) Destroy(cupRef.Get());
  });
  Invoke("GenCups", kServedGenCups, [this] { GenCups(); });
  PlayRightSound();
}

void Manager::CheckFilledCupWrong(CupManager& cup) {
  if (!FillerOf(cup) || cup.gone) return;
  ThrowAway(cup);
}

void Manager::UpdateFinishScreenData() {
  if (LevelSelection* selection = RoundSelection(*this))
    RefreshScoreData(*selection, *GetScene().GetServices().settings, RoundKeys::Of(RoundGameName(*this)),
                     {score, Accuracy(), rightFillCount});
}

void Manager::LevelFinish() {
  // Drops the pending orders, refills and cup removals, so none of them runs on a level that is
  // ending.
  CancelInvoke();
  LevelSelection* selection = Selection();
  if (selection && selection->currentGame) Destroy(selection->currentGame.Get());
  Destroy(ObjectPtr());
  // Still reads this object's score after the Destroy call above, so it depends on the object
  // staying alive until this method returns.
  UpdateFinishScreenData();
  // The next level comes from level selection (every level is open); the last offers a replay.
  const bool last = selection && selection->selectedLevel + 1 >= static_cast<int>(selection->levelTemplates.size());
  // With 10 levels, selectedLevel 9 is the last, as 9 + 1 reaches 10. Without a selection, `last`
  // is false.
  ShowLevelResults(selection, !last);
}

}  // namespace zv::CoffeeMaker
