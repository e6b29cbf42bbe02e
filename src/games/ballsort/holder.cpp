/*
 * Keeps one tube's ball list in step with what is drawn. List changes take effect at once while
 * the balls fly afterwards, so Groups and BallCount already describe the finished move, and the
 * slot a ball flies to is read from the list. Full tubes and forbidden moves are not checked here;
 * the caller decides that before Move.
 */
#include "games/ballsort/holder.h"

#include "games/ballsort/ball.h"
#include "games/ballsort/ball_sort_sounds.h"

namespace zv::zuballsort {

namespace {
constexpr float kSoundVolume = 0.35f;
}

void Holder::Init(const std::vector<Ball*>& balls) {
  if (Initialized) return;
  Initialized = true;
  for (Ball* ball : balls) Adopt(*ball);
  ResetBallPositions();
}

Vec2 Holder::GetBallPosition(int index) const {
  // With radius 0.4, index 0 gives 0.4 and index 3 gives 2.8. The index has no upper check,
  // because PendingPoint asks for the slot just above the last.
  return Object().TransformPoint({0, 2.0f * (static_cast<float>(index) + 0.5f) * _ballRadius});
}

Vec2 Holder::PendingPoint() const { return GetBallPosition(_maxBalls) + Vec2{0, 0.5f}; }

Ball* Holder::TopBall() const { return _balls.empty() ? nullptr : _balls.back().Get(); }

Ball* Holder::BallAt(int index) const {
  return index >= 0 && index < BallCount() ? _balls[static_cast<size_t>(index)].Get() : nullptr;
}

HolderBalls Holder::Groups() const {
  HolderBalls groups;
  groups.reserve(_balls.size());
  // A destroyed ball counts as -1, which keeps the indexes equal to the slots.
  for (const Ref<Ball>& ball : _balls) groups.push_back(ball ? ball->GroupId() : -1);
  return groups;
}

void Holder::SetPending(bool pending) {
  if (pending == _isPending) return;
  if (pending && _balls.empty()) return;
  _isPending = pending;
  if (pending) {
    PendingBall = TopBall();
    if (PendingBall) PendingBall->Move({PendingPoint()});
    PlayClipIfCan(_popClip, kSoundVolume);
  } else if (Ball* ball = PendingBall.Get()) {
    ball->Move({GetBallPosition(BallCount() - 1)});
    PendingBall.Reset();
    PlayClipIfCan(_popClip, kSoundVolume);
  }
}

Ball* Holder::RemoveTopBall() {
  if (_balls.empty()) return nullptr;
  Ball* ball = _balls.back().Get();
  _balls.pop_back();
  PendingBall.Reset();
  _isPending = false;
  return ball;
}

void Holder::Move(Ball& ball) {
  // Has to come before Adopt: it drops a lifted ball to slot BallCount() - 1, which after Adopt
  // would be the new ball's slot.
  SetPending(false);
  PlayClipIfCan(_putClip, kSoundVolume);
  Adopt(ball);
  ball.Move({PendingPoint() + Vec2{0, 0.1f}, GetBallPosition(BallCount() - 1)});
}

void Holder::Adopt(Ball& ball) {
  _balls.emplace_back(&ball);
  ball.Object().SetParent(ObjectPtr(), true);
}

void Holder::ResetBallPositions() {
  for (int i = 0; i < BallCount(); ++i)
    if (Ball* ball = BallAt(i)) {
      // A flight still under way would carry the ball on to its old target.
      ball->StopMoving();
      ball->Object().SetPosition(ball == PendingBall.Get() ? PendingPoint() : GetBallPosition(i));
    }
}

bool Holder::GetHolderCompleteStatus() const { return IsHolderComplete(Groups()); }

void Holder::SetHolderCompleteSprite() {
  const bool complete = GetHolderCompleteStatus();
  if (GameObject* look = _completeSprite.Get()) look->SetActive(complete);
  if (GameObject* look = _incompleteSprite.Get()) look->SetActive(!complete);
}

void Holder::PlayClipIfCan(const std::string& clip, float volume) {
  zuballsort::PlayClipIfCan(GetScene(), clip, volume);
}

}  // namespace zv::zuballsort
