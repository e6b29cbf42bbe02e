// TrainingGame: the base of every training-game controller (TrueFalse::Manager, ...). While a
// controller is alive it is listed in a registry; level selection asks the registry, in table
// order, which alive controller handles a round start, a restart or an exit, and never names
// games itself. A controller's `TableOrder()` is its row position in those tables (the same
// relative order in all three); the first alive controller, by that order, whose handler returns
// true is the match. Handlers that a game has no row for keep the default (return false).
// Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv {

// TableOrder() values: the controllers' rows in the restart table (the start and exit tables list
// a subset in the same order).
namespace table_rows {
inline constexpr int kMemoryPaths = 0;
inline constexpr int kRemindMatrix = 1;
inline constexpr int kRecallTheBall = 2;
inline constexpr int kShapeJudgement = 3;
inline constexpr int kQuickThinking = 4;
inline constexpr int kNumberSequence = 5;
inline constexpr int kPackUp = 6;
inline constexpr int kMatchUp = 7;
inline constexpr int kDodirFood = 8;
inline constexpr int kTwistHoles = 9;
inline constexpr int kPlaneDirection = 10;
inline constexpr int kLaserBall = 11;
inline constexpr int kColorHarmony = 12;
inline constexpr int kIdenticalCards = 13;
inline constexpr int kBilling = 14;
inline constexpr int kDodirTwist = 15;
inline constexpr int kMCQ = 16;
inline constexpr int kTrueFalse = 17;
inline constexpr int kInsectSmasher = 18;
inline constexpr int kSpaceShapes = 19;
inline constexpr int kNoRow = 100;  // games the tables do not list
}  // namespace table_rows

class TrainingGame : public Component {
 public:
  // Row position in the start/restart/exit tables; lower matches first.
  virtual int TableOrder() const = 0;

  // Start of a round without levels, before the analytics event: a game that runs its own
  // pre-round menu (Number Sequence's grid choice) shows it and returns true; the round then
  // starts later from the game itself.
  virtual bool TakeOverStart() { return false; }
  // Game-specific preparation after the HUD started (e.g. show its GameplayPanel).
  virtual bool OnRoundStart() { return false; }
  // Reset on restart (called right away; the new round starts 0.01 s later).
  virtual bool OnRestart() { return false; }
  // Reset on exit through the pause panel.
  virtual bool OnExit() { return false; }

  // Alive controllers, sorted by TableOrder (ties: creation order).
  static std::vector<TrainingGame*> Alive();
  // Calls `handler` on the alive controllers in order until one returns true; false if none did.
  template <class F>
  static bool FirstMatch(F&& handler) {
    for (TrainingGame* game : Alive())
      if (handler(*game)) return true;
    return false;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace zv
