// The rules of Coffee Maker: orders of one or two portions of an ingredient, cups that take up to
// two ingredients, the match of a cup against the order slots, the filling of a cup on its
// machine, and the accuracy shown for a level. Ingredients are indices into the level's list.
// Pure: no scene, no runtime.
#pragma once

#include <vector>

namespace zv {
class Random;
}

namespace zv::CoffeeMaker {

inline constexpr int kNoIngredient = -1;
inline constexpr int kPointsPerCup = 1000;
inline constexpr float kOrderInterval = 2.0f;   // a free slot gets the next order this often
inline constexpr float kOrderHideSeconds = 0.2f;
inline constexpr float kOrderRefill = 2.0f;     // after an order leaves, the next comes this much later
inline constexpr float kFillSeconds = 2.4f;     // a cup on a running machine fills to the brim
inline constexpr float kOverflowSeconds = 1.6f; // then spills over until it is discarded

// One order slot. A slot that was served keeps its pictures while hidden (`shown` false).
struct Order {
  int ingredient = kNoIngredient;
  int portions = 0;  // 1 or 2; 0 while the slot never held an order
  bool shown = false;
};

struct Cup {
  int first = kNoIngredient;
  int second = kNoIngredient;

  int Portions() const { return (first != kNoIngredient) + (second != kNoIngredient); }
  bool Empty() const { return first == kNoIngredient; }
  // Adds one portion; false when the cup already holds two.
  bool Add(int ingredient);
};

// A single order matches a cup holding its ingredient once; a double order a cup holding it twice.
bool Matches(const Order& order, const Cup& cup);
// The first slot, in slot order, whose order the cup matches: shown or not (a hidden slot keeps
// the order served last in it, which still counts). -1 when none.
int MatchOrder(const std::vector<Order>& slots, const Cup& cup);

// A new order drawn for a level: one portion, or with `doubleOrders` one or two with even odds,
// of an ingredient drawn uniformly from `ingredientCount`.
Order DrawOrder(Random& random, int ingredientCount, bool doubleOrders);

// The filling of a cup `seconds` after its machine started: the fill level 0..1 over
// kFillSeconds, then the overflow 0..1 over kOverflowSeconds.
struct Fill {
  float fill = 0;
  float overflow = 0;
  bool Right() const { return fill > 0.85f && overflow < 0.1f; }  // "CorrectFill" shows
  bool Over() const { return fill > 0.95f && overflow > 0.8f; }    // "OverFill" shows
  bool Spilt() const { return overflow >= 1; }                     // the cup is discarded
  // At the right level: from the first "CorrectFill" until "OverFill" shows.
  bool Ready() const { return fill > 0.85f && !Over(); }
};
Fill FillAfter(float seconds);
// The first moment a cup can be served right (its fill first shows "CorrectFill").
float FirstRightFillSeconds();

// The accuracy of a level in percent, right cups over orders shown: cups that match an order
// served earlier count as right, so right may outnumber the orders; the figure stays in 0..100
// (0 while no order was shown).
float LevelAccuracy(int rightCups, int ordersShown);

}  // namespace zv::CoffeeMaker
