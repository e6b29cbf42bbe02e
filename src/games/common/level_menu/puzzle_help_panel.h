// The how-to-play panel of a puzzle sub-app: a modal card "HowToPlayPanel" popping in, titled
// "How to play", with the "Watch again" and "Got it" buttons at its foot (btnWatchHelpAgain,
// btnCloseHowToPlay) for the game to wire; the game adds its storyboard and rules between. The
// open and replay steps every puzzle menu shares: showing the panel restarts its animation, a
// second press hides it. Sizes in canvas pixels. Main thread only.
#pragma once

#include <initializer_list>

#include "platform/anim/animator.h"
#include "platform/ui/button.h"

namespace zv {

struct PuzzleHelpPanel {
  GameObject* root = nullptr;  // hidden by the caller once built
  GameObject* card = nullptr;
  Button* watchAgain = nullptr;
  Button* gotIt = nullptr;
};

PuzzleHelpPanel BuildPuzzleHelpPanel(GameObject* canvas, Vec2 cardSize, Color accent, Color accentDeep);

// One rule of the panel: an icon on a pale disc at the line's start, then the translated text.
struct PuzzleHelpRule {
  const char* name;
  const char* icon;  // a Font Awesome glyph; mirrored under right-to-left when directional
  const char* text;
};
// The rules stacked from `top` below the card's top edge, `step` pixels apart.
void AddPuzzleHelpRules(GameObject* card, std::initializer_list<PuzzleHelpRule> rules, float top, float step,
                        Color badge, Color icon);

// Click sound; hides a showing panel, else shows it with its animation from the start.
void TogglePuzzleHelp(const Ref<GameObject>& panel, const Ref<Animator>& anim);
// Click sound; the animation from the start.
void ReplayPuzzleHelp(const Ref<Animator>& anim);

}  // namespace zv
