// The hub's header bar: the tinted background (one of GameManager::FadeImages), the app title and
// subtitle, and the round buttons btnSound (SoundOnIconMain / SoundOffIconMain), btnVibration
// (VibrationOnIconMain / VibrationOffIconMain) and btnSettingsShow, bound to the GameManager
// handlers of the same names. Fills those GameManager fields. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

namespace hub_ui {

inline constexpr float kHeaderHeight = 340;

GameObject* BuildHubHeader(GameObject* mainMenu, GameManager& gm);

}  // namespace hub_ui
}  // namespace zv
