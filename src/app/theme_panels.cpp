#include "app/theme_panels.h"

#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv::theme {

Color PanelActionColor(PanelAction action) {
  switch (action) {
    case PanelAction::Continue: return kPrimary;
    case PanelAction::Restart: return kGood;
    case PanelAction::HowToPlay: return kInkSoft;
    case PanelAction::Levels: return kGold;
    case PanelAction::Leave: break;
  }
  return kBad;
}

Image* CreatePanelBadge(GameObject* card, std::string name, const char* icon, Color color) {
  Image* disc = CreateImage(card, std::move(name), Visual::MakeShape(ShapeKind::Circle, color), {0.5f, 1},
                            {0, -kPanelBadgeTop}, {kPanelBadgeDiameter, kPanelBadgeDiameter});
  disc->raycastTarget = false;
  disc->shadow.enabled = true;
  disc->shadow.spread = 10;
  CreateText(&disc->Object(), "Icon", icon, kPanelBadgeDiameter * 0.42f, Color::White())->Object().Rect()->Stretch();
  return disc;
}

Text* CreatePanelTitle(GameObject* card, std::string name, const char* text, float top) {
  Text* title = CreateLabel(card, std::move(name), text, kTitleSize, kInk, {0.5f, 1}, {0, -top}, {700, 100});
  title->bold = true;
  return title;
}

Button* CreatePanelButton(GameObject* card, std::string name, const char* label, PanelAction action, float top,
                          Vec2 size) {
  return CreatePillButton(card, std::move(name), label, {0.5f, 1}, {0, -top}, size, PanelActionColor(action));
}

}  // namespace zv::theme
