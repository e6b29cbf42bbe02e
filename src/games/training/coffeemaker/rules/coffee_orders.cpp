/*
 * Turns counts, times and random draws into the order, cup and fill values of the game, keeping no
 * state between calls. Cup::Add fills first before second, which Matches relies on when it tests a
 * single order.
 */
#include "games/training/coffeemaker/rules/coffee_orders.h"

#include <algorithm>

#include "platform/services/random.h"

namespace zv::CoffeeMaker {

bool Cup::Add(int ingredient) {
  if (first == kNoIngredient) {
    first = ingredient;
    return true;
  }
  if (second == kNoIngredient) {
    second = ingredient;
    return true;
  }
  return false;
}

bool Matches(const Order& order, const Cup& cup) {
  if (order.portions == 1) return cup.first == order.ingredient && cup.second == kNoIngredient;
  if (order.portions == 2) return cup.first == order.ingredient && cup.second == order.ingredient;
  return false;
}

int MatchOrder(const std::vector<Order>& slots, const Cup& cup) {
  for (size_t i = 0; i < slots.size(); ++i)
    if (Matches(slots[i], cup)) return static_cast<int>(i);
  return -1;
}

Order DrawOrder(Random& random, int ingredientCount, bool doubleOrders) {
  Order order;
  // Drawn even when double orders are off, so an order takes two draws either way.
  const int k = random.Range(0, 2);
  order.ingredient = random.Range(0, std::max(ingredientCount, 1));
  order.portions = doubleOrders && k == 1 ? 2 : 1;
  order.shown = true;
  return order;
}

Fill FillAfter(float seconds) {
  Fill f;
  f.fill = std::clamp(seconds / kFillSeconds, 0.0f, 1.0f);
  // Starts only once the cup is full: after 3.2 s, fill is 1 and overflow is 0.8 / 1.6 = 0.5.
  f.overflow = std::clamp((seconds - kFillSeconds) / kOverflowSeconds, 0.0f, 1.0f);
  return f;
}

float FirstRightFillSeconds() { return 0.85f * kFillSeconds; }

float LevelAccuracy(int rightCups, int ordersShown) {
  // Avoids dividing by zero.
  if (ordersShown <= 0) return 0;
  return std::clamp(static_cast<float>(rightCups) / static_cast<float>(ordersShown) * 100.0f, 0.0f, 100.0f);
}

}  // namespace zv::CoffeeMaker
