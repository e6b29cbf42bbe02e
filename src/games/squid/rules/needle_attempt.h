// NeedleAttempt: one attempt at a Squid channel, as plain state. The tip rests at the start; a
// held drag moves it, swept in steps of at most kSweepStep so it never passes through a wall. The
// first point of a move that touches a wall ends the move there: the tip goes back to the start
// and the drag is dropped (a drag still held moves nothing until a new one begins). The first point
// that reaches the goal finishes the attempt: Goal is reported by that move only, and a finished
// attempt takes no drag and no move until Restart. Any thread.
#pragma once

#include "games/squid/rules/channel.h"

namespace zv::squid {

enum class Contact { None, Wall, Goal };

struct Sweep {
  Contact contact = Contact::None;
  Vec2 reached;  // the last point of the move: its end, or where it touched the wall or the goal
};

// Sweeps the tip from `from` to `to`; `from` is taken as free.
Sweep SweepTip(const Channel& channel, Vec2 from, Vec2 to);

class NeedleAttempt {
 public:
  explicit NeedleAttempt(Channel channel);

  const Channel& GetChannel() const { return channel_; }
  Vec2 Tip() const { return tip_; }
  bool Held() const { return held_; }
  bool Finished() const { return finished_; }

  // The tip at the start, nothing held, not finished.
  void Restart();
  // False (and nothing held) once the attempt is finished.
  bool BeginDrag();
  void EndDrag() { held_ = false; }
  // Moves the held tip towards `target`: what it touched and where (contact None, at the tip,
  // without a held drag).
  Sweep MoveTip(Vec2 target);

 private:
  Channel channel_;
  Vec2 tip_;
  bool held_ = false;
  bool finished_ = false;
};

}  // namespace zv::squid
