// FlipCard: a card that turns between face down and face up with motion. The card object holds two
// children, its back and its face; a turn narrows the card to nothing (kHalfTurnSeconds), swaps
// which side shows and widens it again, on scaled time (it stands still while the game is paused).
// Turning again mid-turn heads for the new side from where the card is. The card object's x scale
// is the turn's width; the two sides keep their own looks. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class FlipCard : public Component {
 public:
  static constexpr float kHalfTurnSeconds = 0.14f;

  Ref<GameObject> back;  // shown face down
  Ref<GameObject> face;  // shown face up

  // The side the card shows or is turning to.
  bool FaceUp() const { return faceUp_; }
  // A turn is in motion.
  bool Turning() const { return width_ < 1 || showing_ != faceUp_; }
  // Turns the card to `up` with motion; nothing when it already shows or turns to that side.
  void Turn(bool up);
  // Shows `up` at once, ending any turn.
  void Show(bool up);

 protected:
  void Awake() override;
  void Update() override;
  bool UpdateNeedsFrames() const override { return Turning(); }

 private:
  void Apply();

  bool faceUp_ = false;   // target side
  bool showing_ = false;  // side on display
  float width_ = 1;       // 0..1, the card's x scale
};

}  // namespace zv
