// Easing curves for tweens and animation clips. Evaluate maps a progress t in 0..1 (clamped) to an
// eased progress; every curve returns exactly 0 at t = 0 and exactly 1 at t = 1. Back curves
// overshoot (below 0 or above 1) with the usual 1.70158 constant; elastic curves oscillate.
// Pure functions, usable from any thread.
#pragma once

namespace zv {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic,
  InBounce, OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace zv
