/*
 * Carries a needle attempt from start to goal: MoveTip runs each target through SweepTip and turns
 * the first contact into new tip, held and finished state. BeginDrag has to succeed first, or
 * MoveTip leaves the tip alone.
 */
#include "games/squid/rules/needle_attempt.h"

#include <cmath>

namespace zv::squid {

Sweep SweepTip(const Channel& channel, Vec2 from, Vec2 to) {
  const float distance = (to - from).Length();
  // Rounding up keeps a step within kSweepStep; the minimum of one still tests the end point of a
  // zero-length move.
  const int steps = std::max(1, static_cast<int>(std::ceil(distance / kSweepStep)));
  for (int i = 1; i <= steps; ++i) {
    const Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
    // The wall is tested first, so a point touching both counts as a wall.
    if (TipTouchesWall(channel, p)) return {Contact::Wall, p};
    if (TipAtGoal(channel, p)) return {Contact::Goal, p};
  }
  return {Contact::None, to};
}

NeedleAttempt::NeedleAttempt(Channel channel) : channel_(std::move(channel)) { Restart(); }

void NeedleAttempt::Restart() {
  tip_ = channel_.Start();
  held_ = false;
  finished_ = false;
}

bool NeedleAttempt::BeginDrag() {
  held_ = !finished_;
  return held_;
}

Sweep NeedleAttempt::MoveTip(Vec2 target) {
  if (!held_ || finished_) return {Contact::None, tip_};
  const Sweep sweep = SweepTip(channel_, tip_, target);
  switch (sweep.contact) {
    case Contact::Wall:
      tip_ = channel_.Start();
      held_ = false;
      break;
    case Contact::Goal:
      tip_ = sweep.reached;
      held_ = false;
      finished_ = true;
      break;
    case Contact::None:
      tip_ = sweep.reached;
      break;
  }
  return sweep;
}

}  // namespace zv::squid
