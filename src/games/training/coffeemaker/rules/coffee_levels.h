// The levels of Coffee Maker, as builder tables: each gives its time, the number of filling
// machines and order slots, the ingredients on the counter and whether orders may ask for two
// portions. PlanLevel plays a level as a quick player would (orders served first come, first
// served, on the machine free first) to show it can be completed: every order shown early enough
// to be made in full is served within the level's time. Pure: no scene, no runtime.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace zv::CoffeeMaker {

struct CoffeeLevel {
  float seconds = 60;        // Timer
  int machines = 1;          // Fillers
  int slots = 1;             // Orders
  std::vector<int> ingredients;  // indices into Ingredients()
  bool doubleOrders = false;
};

struct Ingredient {
  const char* name;   // source text of the button
  const char* glyph;  // the picture
};

// Every ingredient a level may put on the counter.
std::span<const Ingredient> Ingredients();
// The levels, first to last.
std::span<const CoffeeLevel> Levels();

// A quick player's taps: an ingredient, the fill button, the serve.
inline constexpr float kPlayerTapSeconds = 0.5f;

struct LevelPlan {
  int ordersShown = 0;
  int ordersServed = 0;
  int lateOrders = 0;    // shown too late to be made in full before the time is up
  int missedOrders = 0;  // shown in time but not served: the level cannot be completed
};
// The orders of `level` served by a quick player; the orders ask for two portions whenever the
// level allows it (the longest cups).
LevelPlan PlanLevel(const CoffeeLevel& level);
// The seconds a quick player needs for a cup of `portions`, from the first tap to the serve.
float CupSeconds(int portions);

// A level that can be played: time, at least one machine, slot and ingredient, ingredients known.
// Empty when valid, else what is wrong.
std::string LevelProblem(const CoffeeLevel& level);

}  // namespace zv::CoffeeMaker
