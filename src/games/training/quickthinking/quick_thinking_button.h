// QuickThinking::ButtonManager: one button of Quick Thinking's board, on the first child of its
// holder. Unlit it waits with `timer` set to the lit time of the tier in force (SetSpeed); lit
// (ActivateButton: the onAnim clip, gold face, bolt, glow and a ring that runs down with the time
// left) its `timer` counts down by Tick; GoOut unlights it with the offAnim clip. Both clips play
// on `_anim` at the tier's animation speed. ResetButton unlights it at once with no animation and
// stops its feedback. ShowHit and ShowMiss are the short feedback of a tap on it, lit or not.
// The manager drives the buttons and handles their taps. Main thread only.
#pragma once

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/ui/image.h"

namespace zv::QuickThinking {

class ButtonManager : public Component {
 public:
  bool isActive = false;
  float timer = 1;       // unlit: the lit time ready for the tier; lit: seconds left
  float litSeconds = 1;  // the lit time of the current lighting
  Ref<Animator> _anim;
  Ref<Image> face;     // the button's own image
  Ref<Image> litRing;  // active exactly while lit, filled with the share of time left
  Ref<Image> missFlash;
  Ref<Image> hitRing;

  // Lit time and animation speed of the tier for `totalTaps` buttons lit so far.
  void SetSpeed(int totalTaps);
  // Lights the button for `timer` seconds.
  void ActivateButton();
  // Lit: counts the lit time down by `dt`, unless it lit in this very frame (it then shows for
  // its full time); true on the frame it runs out (the button then goes out). Unlit: false.
  bool Tick(float dt);
  // Goes out with the offAnim clip.
  void GoOut();
  // Unlit at once, no animation, no feedback left.
  void ResetButton();
  void ShowHit();
  void ShowMiss();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void SetLitLook(bool lit);
  Tween hit_, miss_;
  long long litFrame_ = -1;
};

}  // namespace zv::QuickThinking
