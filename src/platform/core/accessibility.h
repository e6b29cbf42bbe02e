// Accessibility options of a scene, set by the hub from its settings and read by the runtime and
// the games. All are off by default, and none changes a rule, key, text or timing of a game.
#pragma once

namespace zv {

struct AccessibilityOptions {
  // Pieces whose meaning is carried by colour also carry a shape or pattern, and palettes stay
  // distinct under the common colour-vision deficiencies.
  bool colourBlind = false;
  // Every screen text drawn at 1.25 times its size (best fit and wrapping still apply).
  bool largerText = false;
  // Shakes, confetti and long eased moves give way to short fades.
  bool reducedMotion = false;
  // Arrow keys move a visible focus over a board's pieces, Enter or Space acts, Backspace undoes,
  // Tab moves through the buttons of a screen.
  bool keyboardPlay = false;

  float TextScale() const { return largerText ? 1.25f : 1.0f; }
  bool operator==(const AccessibilityOptions&) const = default;
};

}  // namespace zv
