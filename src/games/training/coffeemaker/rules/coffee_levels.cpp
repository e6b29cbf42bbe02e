#include "games/training/coffeemaker/rules/coffee_levels.h"

#include <algorithm>
#include <limits>

#include "games/training/coffeemaker/rules/coffee_orders.h"

namespace zv::CoffeeMaker {

namespace {

const Ingredient kIngredients[] = {
    {"Coffee", "\xE2\x98\x95"},             // hot beverage
    {"Milk", "\xF0\x9F\xA5\x9B"},           // glass of milk
    {"Tea", "\xF0\x9F\x8D\xB5"},            // teacup
    {"Chocolate", "\xF0\x9F\x8D\xAB"},      // chocolate bar
    {"Ice", "\xF0\x9F\xA7\x8A"},            // ice
    {"Honey", "\xF0\x9F\x8D\xAF"},          // honey pot
};

// From one machine and single orders up to four machines, double orders and six ingredients.
const CoffeeLevel kLevels[] = {
    {40, 1, 1, {0, 1}, false},
    {47, 1, 2, {0, 1}, false},
    {52, 1, 2, {0, 1, 2}, false},
    {50, 2, 2, {0, 1, 2}, false},
    {57, 2, 3, {0, 1, 2}, false},
    {63, 2, 3, {0, 1, 2}, true},
    {65, 2, 3, {0, 1, 2, 3}, true},
    {65, 3, 3, {0, 1, 2, 3}, true},
    {70, 3, 4, {0, 1, 2, 3}, true},
    {77, 3, 4, {0, 1, 2, 3, 4}, true},
    {80, 4, 4, {0, 1, 2, 3, 4}, true},
    {85, 4, 4, {0, 1, 2, 3, 4, 5}, true},
    {90, 4, 4, {0, 1, 2, 3, 4, 5}, true},
};

// A served cup leaves its machine this long after the serve (its served animation).
constexpr float kCupLeavesSeconds = 1.25f;

}  // namespace

std::span<const Ingredient> Ingredients() { return kIngredients; }
std::span<const CoffeeLevel> Levels() { return kLevels; }

float CupSeconds(int portions) {
  // The ingredient taps and the fill button, the fill to the right level, the serve.
  return (static_cast<float>(portions) + 1) * kPlayerTapSeconds + FirstRightFillSeconds() + kPlayerTapSeconds;
}

LevelPlan PlanLevel(const CoffeeLevel& level) {
  LevelPlan plan;
  if (!LevelProblem(level).empty()) return plan;
  const int portions = level.doubleOrders ? 2 : 1;
  const float cup = CupSeconds(portions);
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // The time each slot next shows an order; the time each machine is next free.
  std::vector<float> slotNext(static_cast<size_t>(level.slots), kNever);
  std::vector<float> machineFree(static_cast<size_t>(level.machines), 0);
  // Orders come every kOrderInterval into free slots from the start.
  for (int s = 0; s < level.slots; ++s) slotNext[static_cast<size_t>(s)] = kOrderInterval * static_cast<float>(s);
  float playerFree = 0;
  for (;;) {
    const auto slot = std::min_element(slotNext.begin(), slotNext.end());
    const float shownAt = *slot;
    if (shownAt > level.seconds) break;
    ++plan.ordersShown;
    const auto machine = std::min_element(machineFree.begin(), machineFree.end());
    const float start = std::max({shownAt, playerFree, *machine});
    const float served = start + cup;
    if (served > level.seconds) {
      if (shownAt + cup > level.seconds) ++plan.lateOrders;
      else ++plan.missedOrders;
      *slot = kNever;
      continue;
    }
    ++plan.ordersServed;
    // The player is busy with the taps before the fill; the serve is one more tap.
    playerFree = start + (static_cast<float>(portions) + 1) * kPlayerTapSeconds;
    *machine = served + kCupLeavesSeconds;
    *slot = served + kOrderHideSeconds + kOrderRefill;
  }
  return plan;
}

std::string LevelProblem(const CoffeeLevel& level) {
  if (level.machines < 1) return "no filling machine";
  if (level.slots < 1) return "no order slot";
  if (level.ingredients.empty()) return "no ingredient";
  for (int i : level.ingredients)
    if (i < 0 || i >= static_cast<int>(std::size(kIngredients))) return "unknown ingredient";
  if (!(level.seconds >= CupSeconds(level.doubleOrders ? 2 : 1))) return "too short for one cup";
  return {};
}

}  // namespace zv::CoffeeMaker
