// Ball sort's look: the menu colours (the new-games category colour as accent), the exact tile
// number colours, the Font Awesome icons of the play-screen buttons and two small builders shared
// by the ball sort screens. Main thread only (the builders create objects).
#pragma once

#include <string>

#include "app/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace zv::zuballsort::look {

// Tile number colours.
inline const Color kNumberCompleted{0.423529f, 0.77295f, 0.333333f, 1};
inline const Color kNumberOpen{0.513725f, 0.552941f, 0.70196f, 1};
inline const Color kNumberCurrent{1, 1, 1, 1};

Color Accent();      // the new-games category colour
Color AccentDark();  // a deeper shade for headers and pressed faces
inline const Color kBackdrop = Color::Hex(0xEAF6F5);
inline const Color kTileFace = Color::White();
inline const Color kTileLocked = Color::Hex(0xDDE2EC);
inline const Color kCompletedBadge = Color::Hex(0x6CC555);
inline const Color kSelectedCompletedFace = Color::Hex(0x58B043);

// Font Awesome 4.7 icons of the play screen.
inline constexpr const char* kIconUndo = theme::kIconUndo;
inline constexpr const char* kIconPlus = "\xEF\x81\xA7";         // f067
inline constexpr const char* kIconRestart = "\xEF\x80\xA1";      // f021 refresh
inline constexpr const char* kIconSkip = theme::kIconSkip;
inline constexpr const char* kIconMenu = "\xEF\x83\x89";         // f0c9 bars
inline constexpr const char* kIconPlay = theme::kIconPlay;

// A round icon button with a soft shadow, in the accent colour with a white icon unless given.
Button* CreateRoundButton(GameObject* parent, std::string name, const char* icon, Vec2 anchor, Vec2 pos,
                          float diameter = 130, Color background = Accent(), Color iconColor = Color::White());

// A small lock badge (grey disc with a lock) over the top-right corner of `button`, named `name`;
// returns its object (shown while the button is locked).
GameObject* CreateLockBadge(GameObject* button, std::string name);

// The screen backdrop: a soft tinted panel with two large pale discs.
Image* CreateBackdrop(GameObject* parent, std::string name);

}  // namespace zv::zuballsort::look
