// zuballsort::Holder: one tube of the board with its balls from the bottom (index 0) up. Ball i
// sits at GetBallPosition(i), one diameter apart from half a diameter above the holder's origin.
// Selecting (SetPending(true)) lifts the top ball to the selection point PendingPoint() with the
// pop sound; unselecting drops it back. Move takes a ball in (flying over the tube, then down into
// its slot, with the put sound); RemoveTopBall gives the top ball away. The complete look
// (_completeSprite) shows at kCompleteBallCount equal balls after SetHolderCompleteSprite. The
// balls are created under the board's Parent; a holder that takes a ball in (Init, Move) makes
// it a child of its object, so destroying a holder destroys the balls it holds. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/ballsort/rules/ball_sort_rules.h"
#include "platform/core/object.h"

namespace zv::zuballsort {

class Ball;

class Holder : public Component {
 public:
  int _maxBalls = kHolderCapacity;
  float _ballRadius = 0.34f;
  std::string _popClip, _putClip;  // audio clip names
  Ref<GameObject> _completeSprite, _incompleteSprite;
  bool Initialized = false;
  Ref<Ball> PendingBall;

  // Stores the balls in order and places ball i at GetBallPosition(i); only the first call counts.
  void Init(const std::vector<Ball*>& balls);
  Vec2 GetBallPosition(int index) const;
  Vec2 PendingPoint() const;  // GetBallPosition(_maxBalls) + (0, 0.5)

  bool IsPending() const { return _isPending; }
  // Selects (lifts the top ball) or unselects (drops it back); a holder without balls can only
  // be unselected; setting the current value does nothing.
  void SetPending(bool pending);

  bool IsFull() const { return _maxBalls <= static_cast<int>(_balls.size()); }
  Ball* TopBall() const;
  int BallCount() const { return static_cast<int>(_balls.size()); }
  Ball* BallAt(int index) const;
  // The balls' group ids from the bottom up, for the shared rules.
  HolderBalls Groups() const;

  // Takes the top ball out (null when empty), clears PendingBall and unselects.
  Ball* RemoveTopBall();
  // Unselects, plays the put sound and takes `ball` in on top, flying it over the tube into its
  // slot.
  void Move(Ball& ball);
  // Places ball i at GetBallPosition(i) at once (a lifted ball at PendingPoint), after the holder
  // moved.
  void ResetBallPositions();
  void SetHolderCompleteSprite();
  bool GetHolderCompleteStatus() const;
  void PlayClipIfCan(const std::string& clip, float volume);

 private:
  // Appends the ball and makes its object the holder's last child (so a tree dump lists each
  // holder's balls bottom first), keeping its world place.
  void Adopt(Ball& ball);

  std::vector<Ref<Ball>> _balls;
  bool _isPending = false;
};

}  // namespace zv::zuballsort
