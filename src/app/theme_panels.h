// The shared looks of the panels every game shows over its play (pause, how-to-play, level
// complete): one badge, one title and one set of action buttons, whose colour says what the
// button does, the same in every game. Each game keeps its own object names and texts.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv::theme {

enum class PanelAction { Continue, Restart, HowToPlay, Levels, Leave };

Color PanelActionColor(PanelAction action);

inline constexpr float kPanelBadgeTop = 60;          // from the card's top edge, inside the card
inline constexpr float kPanelBadgeDiameter = 170;
inline constexpr Vec2 kPanelButtonSize{620, 130};

// An icon on a coloured disc near the top of `card`, inside it (never over what is behind).
Image* CreatePanelBadge(GameObject* card, std::string name, const char* icon, Color color);
// The panel's bold title `top` below the card's top edge.
Text* CreatePanelTitle(GameObject* card, std::string name, const char* text, float top);
// An action button centred `top` below the card's top edge.
Button* CreatePanelButton(GameObject* card, std::string name, const char* label, PanelAction action, float top,
                          Vec2 size = kPanelButtonSize);

}  // namespace zv::theme
