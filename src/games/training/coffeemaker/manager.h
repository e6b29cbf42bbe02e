// CoffeeMaker::Manager: one per level object of Coffee Maker (CurrentGame CoffeeMaker, 1), on the
// object's root; Instance is set in Awake and empties when the level object goes. Its level
// (rules/coffee_levels.h) gives Timer, the machines (Fillers), the order slots (Orders) and the
// ingredients on the counter.
// When it starts: tmpTimer = Timer and a cup on every machine (GenCups). Every frame, while the
// hub's round runs and the pause panel is hidden: the first order at once (ShowOrder, then one
// every 2 s while slots are free), the clock (tmpTimer, shown on the hub's TimerFiller) runs
// down and, at 0, stops the round. Filling cups fill with the scaled frame time; their machine's
// "CorrectFill" and "OverFill" lights follow the fill, and a cup that spills over completely is
// discarded (CheckFilledCupWrong). Once the time is up and no cup fills, the level ends once
// (LevelFinish): no unlock key is written, level selection opens every level.
// Controls: btnIngredient (the selected cup takes a portion), FillCup (the machine starts),
// TapOnCup (an empty cup is selected, a cup with an ingredient thrown away, a filling cup judged:
// at the right level served by CheckFilledCupRight, overflowing discarded, before the right level
// left to fill). A right cup scores 1000 and raises "CoffeeMaker_BestScore" / "_BestStat" at once.
// Every delayed call (next order, GenCups, a served cup leaving) is the manager's own: the level
// end cancels them, and a restart, the next level or an exit destroys the level object with them.
// Main thread only.
#pragma once

#include <vector>

#include "games/common/with_instance.h"
#include "games/training/coffeemaker/rules/coffee_levels.h"
#include "games/training/coffeemaker/rules/coffee_orders.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace zv {
class LevelSelection;
}

namespace zv::CoffeeMaker {

class CupManager;
class OrderManager;

// One filling machine: where its cup stands, its fill button, its two fill lights and its cup.
struct Filler {
  Ref<GameObject> root;
  Ref<GameObject> Cup;  // the cup's spot
  Ref<zv::Button> Button;
  Ref<GameObject> CorrectFill;
  Ref<GameObject> OverFill;
  Ref<CupManager> cup;  // the cup standing on it (served cups leave it at once)
};

class Manager : public WithInstance<Manager, Component> {
 public:
  // --- set by the level template ---
  int levelIndex = 0;
  CoffeeLevel level;
  std::vector<Filler> Fillers;
  std::vector<Ref<OrderManager>> Orders;  // the slots' views, in slot order
  Ref<GameObject> Cups;                   // where effects are shown (the counter)

  // --- state ---
  float Timer = 60;
  float tmpTimer = 60;
  Ref<CupManager> SelectedCup;
  std::vector<Order> orders;  // the slots' orders (a served slot keeps its order while hidden)
  bool started = false;
  int score = 0;
  int totalOrders = 0;
  int rightFillCount = 0;
  bool checkTimerInUpdate = false;

  // --- controls ---
  // `ingredient`: index into level.ingredients.
  void btnIngredient(int ingredient);
  void FillCup(int filler);
  void TapOnCup(CupManager& cup);
  void CheckFilledCupRight(CupManager& cup);
  void CheckFilledCupWrong(CupManager& cup);

  // --- flow ---
  void GenCups();
  void SelectEmptyCup();
  void ShowOrder();
  void HideOrder(int slot);
  void checkorder(CupManager& cup);
  bool checkCupFilling() const;
  void LevelFinish();
  void UpdateFinishScreenData();

  // Right cups over orders shown, in 0..100 (rules LevelAccuracy).
  float Accuracy() const;
  // The picture of `ingredient` (index into level.ingredients).
  const char* Glyph(int ingredient) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void AdvanceCups(float dt);
  void ThrowAway(CupManager& cup);
  void ShowFillLights(const Filler& filler, bool right, bool over);
  Filler* FillerOf(const CupManager& cup);
  LevelSelection* Selection() const;
  std::vector<bool> leaving_;  // an order slot playing its hide animation
};

}  // namespace zv::CoffeeMaker
