// Small UI pieces shared by the Tower of Hanoi screens built here (play HUD, info block,
// level-complete content): a caption over a value, and a button that calls an operation of
// GameManager_TowerOfHanoi::Instance looked up at click time. Main thread only.
#pragma once

#include <string>

#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv::hanoi {

inline const Color kHighlightInk = Color::Hex(0xF2E1A0);  // the rich-text highlight of the info texts
inline const Color kPanelInk = Color::Hex(0x2B2F4A);

// A static caption (translated) above a value text named `valueName`; returns the value text.
Text* CreateCaptionedValue(GameObject* parent, const std::string& caption, const std::string& valueName,
                           Vec2 anchor, Vec2 pos, float width, float valueSize, Color captionColor, Color valueColor);

// Wires `button` to GameManager_TowerOfHanoi::Instance->*op (nothing when there is none).
void CallMenus(Button* button, void (GameManager_TowerOfHanoi::*op)());

}  // namespace zv::hanoi
