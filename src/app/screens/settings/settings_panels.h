// The builders behind BuildSettingsScreens (app/screens/settings_screen.h), one per panel. Each
// builds its panel under `parent`, binds its buttons to GameManager handlers, fills the
// GameManager fields it builds and leaves the panel hidden. Main thread only.
#pragma once

#include <memory>

#include "platform/anim/animator.h"
#include "platform/core/object.h"

namespace zv {

class GameManager;

namespace settings_ui {

inline constexpr float kSlideSeconds = 0.25f;

// The slide-in (from the right) and slide-out controllers of the settings sheet ("Sheet" below
// the animator's object), which also fade the scrim on the animator's object.
std::shared_ptr<AnimatorController> MakeSettingsShowController();
std::shared_ptr<AnimatorController> MakeSettingsHideController();

void BuildSettingsPanel(GameObject* parent, GameManager& gm);
void BuildImprovementPanel(GameObject* parent, GameManager& gm);
void BuildAgeGenderPanel(GameObject* parent, GameManager& gm);
void BuildChangeLanguagePanel(GameObject* parent, GameManager& gm);
void BuildAccessibilityPanel(GameObject* parent, GameManager& gm);

}  // namespace settings_ui
}  // namespace zv
