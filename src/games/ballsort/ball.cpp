/*
 * Gives a ball the look of its group and flies it along a path in a sequence that advances once
 * per frame. The handle in move_ ties the two halves together: starting a flight stops the one
 * before it, and IsMoving asks whether that handle still runs.
 */
#include "games/ballsort/ball.h"

#include <algorithm>

#include "games/common/colour_marks.h"
#include "platform/core/scene.h"

namespace zv::zuballsort {

void Ball::SetGroupId(int id) {
  _groupId = id;
  Object().SetName("Ball_" + std::to_string(id));
  // A negative id still renames the object but leaves mark and visual alone.
  if (id < 0) return;
  if (_mark) ShowColourMark(*_mark, id);
  const size_t index = static_cast<size_t>(id);
  if (_useSprites) {
    if (index < _groupSprites.size() && _renderer) _renderer->visual = Visual::MakeSprite(_groupSprites[index]);
  } else if (index < _groupColors.size() && _renderer) {
    _renderer->visual.color = _groupColors[index];
  }
}

void Ball::Move(std::vector<Vec2> targetPath) {
  if (targetPath.empty()) return;
  StopSequence(move_);
  move_ = StartSequence(MoveAlong(std::move(targetPath)));
}

void Ball::StopMoving() {
  StopSequence(move_);
  move_ = 0;
}

bool Ball::IsMoving() const { return move_ != 0 && IsSequenceRunning(move_); }

Sequence Ball::MoveAlong(std::vector<Vec2> path) {
  for (Vec2 point : path) {
    const Vec2 start = Object().Position().xy();
    float p = 0;
    while (true) {
      co_await NextFrame();
      // Aiming at 1.5 rather than 1 lets p pass 1 in finite time. At 60 Hz the factor is 0.2, so p
      // runs 0.3, 0.54, 0.73, 0.89, 1.01 and the leg ends on the fifth frame, exactly on the
      // point.
      p += (1.5f - p) * std::min(1.0f, 12.0f * GetScene().DeltaTime());
      if (p >= 1) {
        Object().SetPosition(point);
        break;
      }
      Object().SetPosition(start + (point - start) * p);
    }
  }
}

}  // namespace zv::zuballsort
