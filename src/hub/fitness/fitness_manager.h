// FitnessManager: the controller of the hub's fitness test panel (FitnessManager::Instance, set in
// Awake). It finds the next test from the stored keys (hub/fitness/fitness_keys.h), whitens the
// icons of the tests reached, opens each test's start panel and starts its game as a normal round
// through the game's level selection, and, once all three were played, shows the test-complete
// panel with the hub's rating panel and fills the three result bars (a result at 0 or below shows
// a bar at 10). The games reach it at the end of a test round through EndFitnessRound
// (hub/fitness/fitness_round_end.h). It lives on an always-active object of the hub, so its Start
// (UpdateUI) runs when the hub first shows; it also keeps the hub's way into the test (HubEntry)
// shown exactly while "FitnessTest" is 0. Screen fields are weak references set by the panel's
// template (app/screens/fitness_panel.h); every operation tolerates unset fields. Main thread only.
#pragma once

#include "hub/fitness/fitness_keys.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace zv {

class FitnessManager : public Component {
 public:
  static Ref<FitnessManager> Instance;

  // The icons' colour before their test is reached (white once reached).
  static inline const Color kIconDim{1, 1, 1, 0.3f};

  Ref<Image> IconMatchUp, IconRationalCars, IconRemindMatrix;
  bool test1 = false, test2 = false, test3 = false;
  Ref<GameObject> MatchUpTestStartPanel, RationalCarsTestStartPanel, RemindMatrixTestStartPanel;
  Ref<GameObject> TestCompletePanel, ResultPanel;
  Ref<Slider> ResultMatchUpBar, ResultRationalCarsBar, ResultRemindMatrixBar;
  Ref<Text> txtResultMatchUp, txtResultRationalCar, txtResultRemindMatrix;
  Ref<GameObject> HubEntry;          // the hub's way into the test
  Ref<GameObject> HubEntryReplaces;  // shown in its place once the test is over
  Ref<GameObject> TestsCard;  // the list of the three tests; hidden once all are played

  void UpdateUI();
  void StartTest();
  void StartGameMatchUp();
  void StartGameRationalCars();
  void StartGameRemindMatrix();
  void ShowResultPanel();

  // The hub's entry: click, the fitness test panel shown with its state refreshed.
  void btnOpenFitnessTest();
  // Closes the panel for now (click): the test stays pending.
  void btnCloseFitnessTest();
  // The back key on the panel: closes the start panel shown, else the panel.
  void Back();
  // Shows HubEntry while the test is pending (HubEntryReplaces otherwise).
  void RefreshHubEntry();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartGame(FitnessStep step);
  void HideStartPanels();
};

}  // namespace zv
