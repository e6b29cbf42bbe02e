// The settings panel (GameManager::SettingsPanel, slid in and out by _settingsAnim with the
// SettingsShow/SettingsHide controllers): sound and vibration switches, the improvement-goal
// summary and picker (ImprovementPanel), the age and gender summary and picker (AgeGenderPanel
// with the paged AgeScroller and its shrinking labels), and the language picker
// (ChangeLanguagePanel with languageDD listing each language by its own name). Buttons are named
// after their GameManager handlers (btnSound, btnVibration, btnImprovementMemory, btnMale, ...).
// Fills the GameManager fields it builds; every panel starts hidden.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

void BuildSettingsScreens(GameObject* parent, GameManager& gm);

}  // namespace zv
