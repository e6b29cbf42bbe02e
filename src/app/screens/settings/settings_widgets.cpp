#include "app/screens/settings/settings_widgets.h"

#include "app/game_manager.h"
#include "localization/change_text.h"
#include "platform/anim/tween.h"
#include "platform/ui/ui_factory.h"

namespace zv::settings_ui {

Text* CreateGlyph(GameObject* parent, std::string name, const char* icon, float size, Color color, Vec2 anchor,
                  Vec2 pos) {
  Text* glyph = CreateText(parent, std::move(name), icon, size, color, anchor, pos, {size * 1.6f, size * 1.6f});
  glyph->richText = false;
  glyph->wrap = false;
  theme::MirrorIfDirectional(*glyph);
  return glyph;
}

Image* CreateDecor(GameObject* parent, std::string name, const Visual& visual, Vec2 anchor, Vec2 pos, Vec2 size) {
  Image* image = CreateImage(parent, std::move(name), visual, anchor, pos, size);
  image->raycastTarget = false;
  return image;
}

GameObject* CreateIconBubble(GameObject* parent, std::string name, const char* icon, Color accent) {
  Image* bubble = CreateDecor(parent, std::move(name), Visual::MakeShape(ShapeKind::Circle, accent), {0, 0.5f},
                              {36, 0}, {112, 112});
  CreateGlyph(&bubble->Object(), "Glyph", icon, 50, Color::White());
  return &bubble->Object();
}

Button* CreateSettingsRow(GameObject* parent, std::string name, const char* title, float top) {
  ButtonStyle style;
  style.background = theme::kSurface;
  style.cornerRadius = 44;
  Button* row = CreateButton(parent, std::move(name), "", {0.5f, 1}, {0, -top}, {kRowWidth, kRowHeight}, style);
  row->pressedScale = 0.98f;
  GameObject* rowObject = &row->Object();
  if (GameObject* unused = rowObject->FindChild("Text")) unused->SetActive(false);
  Text* label = CreateLabel(rowObject, "Title", title, theme::kBodySize, theme::kInk, {0, 0.5f}, {180, 0}, {420, 100});
  label->alignment = TextAlign::MiddleLeft;
  label->bold = true;
  return row;
}

Text* CreateRowValue(GameObject* row) {
  Text* value = CreateText(row, "Value", "", theme::kSmallSize, theme::kInkSoft, {1, 0.5f}, {-96, 0}, {360, 100});
  value->alignment = TextAlign::MiddleRight;
  value->bestFit = true;
  value->minFontSize = 24;
  value->wrap = false;
  CreateGlyph(row, "Chevron", kIconChevronRight, 34, theme::kInkSoft, {1, 0.5f}, {-30, 0});
  return value;
}

GameObject* CreateSwitchLook(GameObject* parent, std::string name, bool on, Color accent) {
  GameObject* root = parent->GetScene().CreateObject(std::move(name), parent);
  AddRect(root, {1, 0.5f}, {-40, 0}, {124, 72});
  CreateDecor(root, "Track", Visual::MakeShape(ShapeKind::RoundedRect, on ? accent : theme::kLine, 36), {0.5f, 0.5f},
              {}, {124, 72});
  Image* knob = CreateDecor(root, "Knob", Visual::MakeShape(ShapeKind::Circle, Color::White()), {on ? 1.0f : 0.0f, 0.5f},
                            {on ? -8.0f : 8.0f, 0}, {56, 56});
  knob->shadow.enabled = true;
  knob->shadow.offset = {0, -3};
  knob->shadow.spread = 4;
  return root;
}

GameObject* CreateSwitchState(GameObject* row, std::string name, const char* icon, bool on, Color accent, Vec2 size) {
  GameObject* state = row->GetScene().CreateObject(std::move(name), row);
  AddRect(state, {0.5f, 0.5f}, {}, size);
  GameObject* bubble = CreateIconBubble(state, "Bubble", icon, on ? accent : theme::kInkSoft);
  if (!on) {  // struck through, as the hub's own off icons are
    Image* slash = CreateDecor(bubble, "Slash", Visual::MakeShape(ShapeKind::RoundedRect, Color::White(), 4),
                               {0.5f, 0.5f}, {}, {8, 74});
    slash->Object().SetLocalRotation(45);
  }
  CreateSwitchLook(state, "Switch", on, accent);
  return state;
}

Button* CreateChoiceButton(GameObject* card, std::string name, Vec2 anchor, Vec2 pos, Vec2 size) {
  ButtonStyle style;
  style.background = theme::kBackground;
  style.cornerRadius = 36;
  style.shadow = false;
  Button* button = CreateButton(card, std::move(name), "", anchor, pos, size, style);
  button->pressedScale = 0.97f;
  if (GameObject* unused = button->Object().FindChild("Text")) unused->SetActive(false);
  return button;
}

Image* CreateModalCard(GameObject* parent, const char* name, Vec2 size, GameObject** root) {
  Image* card = theme::CreateModal(parent, name, size, root);
  card->Object().AddComponent<PopIn>();
  return card;
}

void CreateCardHeader(GameObject* card, const char* title, const char* subtitle) {
  CreateLabel(card, "Title", title, theme::kHeadingSize, theme::kInk, {0.5f, 1}, {0, -56}, {760, 90})->bold = true;
  if (subtitle)
    CreateLabel(card, "Subtitle", subtitle, theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -150}, {760, 70});
}

void PopIn::OnEnable() {
  Object().SetLocalScale(0.92f);
  Tween::ScaleTo(&Object(), 1.0f, 0.22f).SetEase(Ease::OutBack).SetUnscaled(true);
}

}  // namespace zv::settings_ui
