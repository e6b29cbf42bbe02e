// TrainingGame: the base of every training-game controller (<Game>::Manager, ...). While a
// controller is alive it is listed in a registry; level selection asks the registry, in table
// order, which alive controller handles a round start, a restart or an exit, and never names
// games itself. A controller's `TableOrder()` is its row position in those tables (the same
// relative order in all three; its descriptor's tableRow, app/game_descriptor.h); the first alive controller, by that order, whose handler returns
// true is the match. Handlers that a game has no row for keep the default (return false).
// Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv {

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
