/*
 * Runs the fitness test from the hub: shows which test is next, opens its game at the first level,
 * and shows the results once all are played. UpdateUI reads the store and sets the three test
 * flags, and StartTest picks the start panel from those flags, so they are only as fresh as the
 * last UpdateUI. The panels partly belong to the hub's GameManager, which is looked up at each use
 * and may be absent.
 */
#include "hub/fitness/fitness_manager.h"

#include "app/current_game.h"
#include "app/game_descriptor.h"
#include "app/game_manager.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "hub/level_selection.h"
#include "hub/round_results.h"
#include "platform/core/resources.h"
#include "platform/services/services.h"

namespace zv {

Ref<FitnessManager> FitnessManager::Instance;

namespace {

// Needs a scene with services and a settings store.
ISettingsStore& Store(const Component& c) { return *c.GetScene().GetServices().settings; }

void Whiten(const Ref<Image>& icon, bool reached) {
  if (Image* image = icon.Get()) image->color = reached ? Color::White() : FitnessManager::kIconDim;
}

// The bar gets the floored value and the text the stored one: for a stored 0 the bar stands at 10
// while the text is made from 0.
void ShowResult(const Ref<Slider>& bar, const Ref<Text>& text, float stored) {
  if (Slider* slider = bar.Get()) slider->SetValueWithoutNotify(FitnessResultBar(stored));
  if (Text* label = text.Get()) label->SetText(PercentText(stored));
}

// The last step leaves the switch for the final return, so every path returns a game.
CurrentGame GameOf(FitnessStep step) {
  switch (step) {
    case FitnessStep::MatchUp: return CurrentGame::MatchUp;
    case FitnessStep::RationalCars: return CurrentGame::RationalCar;
    case FitnessStep::RemindMatrix: break;
  }
  return CurrentGame::RemindMatrix;
}

}  // namespace

void FitnessManager::Awake() { Instance = this; }

void FitnessManager::OnDestroy() {
  // Clears the shared reference only if it still points here, so a newer manager keeps its place.
  if (Instance.Get() == this) Instance.Reset();
}

void FitnessManager::Start() {
  UpdateUI();
  RefreshHubEntry();
}

void FitnessManager::UpdateUI() {
  const ISettingsStore& store = Store(*this);
  const std::optional<FitnessStep> next = NextFitnessTest(store);
  // With no test left, the comparisons with the empty optional are all false, so all flags go off
  // and all icons turn white.
  test1 = next == FitnessStep::MatchUp;
  test2 = next == FitnessStep::RationalCars;
  test3 = next == FitnessStep::RemindMatrix;
  Whiten(IconMatchUp, true);
  // An icon is lit once its test is reached: with Rational Cars next, the first two are white and
  // the third is dim.
  Whiten(IconRationalCars, !test1);
  Whiten(IconRemindMatrix, !test1 && !test2);
  SetShown(TestsCard, next.has_value());
  if (next) return;
  if (GameManager* hub = GameManager::Instance.Get()) SetShown(hub->RatePanel, true);
  SetShown(TestCompletePanel, true);
  ShowResult(ResultMatchUpBar, txtResultMatchUp, store.GetFloat(KeysOf(FitnessStep::MatchUp).result));
  ShowResult(ResultRationalCarsBar, txtResultRationalCar, store.GetFloat(KeysOf(FitnessStep::RationalCars).result));
  ShowResult(ResultRemindMatrixBar, txtResultRemindMatrix, store.GetFloat(KeysOf(FitnessStep::RemindMatrix).result));
}

void FitnessManager::HideStartPanels() {
  SetShown(MatchUpTestStartPanel, false);
  SetShown(RationalCarsTestStartPanel, false);
  SetShown(RemindMatrixTestStartPanel, false);
}

void FitnessManager::StartTest() {
  PlayClickSound();
  if (GameManager* hub = GameManager::Instance.Get()) SetShown(hub->FitnessTestPanel, true);
  HideStartPanels();
  if (test1)
    SetShown(MatchUpTestStartPanel, true);
  else if (test2)
    SetShown(RationalCarsTestStartPanel, true);
  else if (test3)
    SetShown(RemindMatrixTestStartPanel, true);
}

// Closes the test panels, opens the step's game through the hub and starts it without the player
// choosing a level. A missing hub or descriptor ends it before anything changes.
void FitnessManager::StartGame(FitnessStep step) {
  GameManager* hub = GameManager::Instance.Get();
  const int value = static_cast<int>(GameOf(step));
  const GameDescriptor* game = FindGameByValue(value);
  if (!hub || !game) return;
  // Checked before the panels are hidden, so a game without its resource leaves the player on the
  // start panel.
  if (!Resources::Has(game->card.resource)) {
    hub->OpenGame(*game);  // says "Coming soon"; the panel stays
    return;
  }
  HideStartPanels();
  SetShown(hub->FitnessTestPanel, false);
  hub->OpenGame(*game);
  LevelSelection* selection = LevelSelection::Instance.Get();
  // The shared level selection may belong to a different game, so it is used only when it sits
  // under the game just opened. Hence OpenGame has to come first.
  if (!selection || !hub->currentGame || !selection->Object().IsChildOf(hub->currentGame.Get())) return;
  if (selection->hasLevels) {
    selection->selectedLevel = 0;  // the test plays the first level
    selection->btnStartLevel();
  } else {
    selection->btnStartGameWithoutLevel();
  }
  // The caption is hidden after the start calls, so it stays hidden even if they show it.
  if (step == FitnessStep::RemindMatrix) hub->HideLevelCaption();
  hub->UseHowToPlayPanelOf(value);
}

void FitnessManager::StartGameMatchUp() { StartGame(FitnessStep::MatchUp); }
void FitnessManager::StartGameRationalCars() { StartGame(FitnessStep::RationalCars); }
void FitnessManager::StartGameRemindMatrix() { StartGame(FitnessStep::RemindMatrix); }

void FitnessManager::ShowResultPanel() {
  PlayClickSound();
  SetShown(ResultPanel, true);
}

void FitnessManager::btnOpenFitnessTest() {
  PlayClickSound();
  GameManager* hub = GameManager::Instance.Get();
  // A finished or skipped test does not open again.
  if (!hub || !FitnessTestPending(Store(*this))) return;
  HideStartPanels();
  SetShown(hub->SkipFitnessPanel, false);
  SetShown(hub->FitnessTestPanel, true);
  UpdateUI();
}

void FitnessManager::btnCloseFitnessTest() {
  PlayClickSound();
  if (GameManager* hub = GameManager::Instance.Get()) SetShown(hub->FitnessTestPanel, false);
}

// Goes back one step at a time: an open start panel closes first, and only the next call closes
// the test itself.
void FitnessManager::Back() {
  if (IsShown(MatchUpTestStartPanel) || IsShown(RationalCarsTestStartPanel) || IsShown(RemindMatrixTestStartPanel)) {
    PlayClickSound();
    HideStartPanels();
    return;
  }
  btnCloseFitnessTest();
}

// The two hub entries swap places: one shows while the test is pending, the other afterwards.
void FitnessManager::RefreshHubEntry() {
  const bool pending = FitnessTestPending(Store(*this));
  SetShown(HubEntry, pending);
  SetShown(HubEntryReplaces, !pending);
}

}  // namespace zv
