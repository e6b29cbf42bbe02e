// The rules of Quick Thinking: which button lights next and how long it stays lit. The lit time
// shrinks in four steps with n, the number of buttons already lit in the round when the button
// lights (before the count goes up):
//   n <= 30: 1 s (animation speed unchanged), 31..60: 0.85 s (1.15), 61..90: 0.75 s (1.25),
//   91 and more: 0.65 s (1.35).
// So the k-th button of a round is lit with n = k - 1: the 32nd is the first at 0.85 s, the 62nd
// the first at 0.75 s, the 92nd the first at 0.65 s. Pure functions.
#pragma once

namespace zv {
class Random;
}

namespace zv::QuickThinking {

struct LitTier {
  float seconds = 1;      // how long the button stays lit
  float animSpeed = 1;    // speed of its lit and going-out animations
};

// The tier of a button lit after `litBefore` buttons of the round.
LitTier TierFor(int litBefore);

// The button to light among `count` (>= 1): every button gets a uniform key in 0..1, drawn in
// button order, and the one with the lowest key (the first after sorting by key; ties keep button
// order) lights. Every button can be drawn, also the one that just went out.
int DrawLitButton(Random& random, int count);

}  // namespace zv::QuickThinking
