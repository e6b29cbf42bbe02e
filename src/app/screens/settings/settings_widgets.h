// Style pieces of the settings and profile screens: list rows, glyphs, switches, modal headers and
// the pop-in of modal cards. They build on app/theme.h. Main thread only.
#pragma once

#include <string>

#include "app/theme.h"
#include "platform/core/object.h"

namespace zv::settings_ui {

inline constexpr const char* kIconChevronRight = theme::kIconChevronRight;
inline constexpr const char* kIconInfo = "\xEF\x81\x9A";          // f05a info-circle
inline constexpr const char* kIconUniversalAccess = "\xEF\x8A\x9A";  // f29a
inline constexpr float kRowWidth = 960;
inline constexpr float kRowHeight = 168;

// A Font Awesome glyph (Text "name") centred at `pos` from `anchor`; it does not catch the pointer.
Text* CreateGlyph(GameObject* parent, std::string name, const char* icon, float size, Color color,
                  Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {});

// A decorative image that lets the pointer through to the control below it.
Image* CreateDecor(GameObject* parent, std::string name, const Visual& visual, Vec2 anchor, Vec2 pos, Vec2 size);

// A round tinted bubble (child of `parent`) holding one glyph, at the left edge of a row.
GameObject* CreateIconBubble(GameObject* parent, std::string name, const char* icon, Color accent);

// A white full-width row button `name`, its top edge `top` below the parent's top: a translated
// title ("Title") after the icon area. Returns the button; add the icon and the value on its object.
Button* CreateSettingsRow(GameObject* parent, std::string name, const char* title, float top);

// The right side of a row: a value text ("Value", not translated: the caller fills it) and a chevron.
Text* CreateRowValue(GameObject* row);

// A switch drawing (track and knob) at the right edge of a row, on or off.
GameObject* CreateSwitchLook(GameObject* parent, std::string name, bool on, Color accent);

// One look of a switch row (the on or the off icon set): the icon bubble and the switch drawing,
// stretched over the row (`size`) so the row's button takes the taps. The off look strikes the
// icon through, as the hub's own off icons are.
GameObject* CreateSwitchState(GameObject* row, std::string name, const char* icon, bool on, Color accent,
                              Vec2 size = {kRowWidth, kRowHeight});

// A light card button inside a modal card (its own text hidden: the caller adds the content).
Button* CreateChoiceButton(GameObject* card, std::string name, Vec2 anchor, Vec2 pos, Vec2 size);

// A modal card of the settings (theme::CreateModal) that pops in each time it shows; `root` gets
// the modal's root, the object to show and hide.
Image* CreateModalCard(GameObject* parent, const char* name, Vec2 size, GameObject** root);

// A translated heading at the top of a modal card, with an optional translated subtitle below it.
void CreateCardHeader(GameObject* card, const char* title, const char* subtitle);

// Scales its object from 0.92 to 1 with a little overshoot each time it becomes active (unscaled
// time, so it also plays while the game is paused).
class PopIn : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace zv::settings_ui
