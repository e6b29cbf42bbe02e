#include "app/theme.h"

#include <array>

#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv::theme {

Color CategoryColor(int category) {
  static const std::array<Color, kCategoryCount> kColors = {
      Color::Hex(0x3D7BF7),  // hub
      Color::Hex(0x13A89E),  // new games
      Color::Hex(0x8E5CF7),  // memory
      Color::Hex(0xF2994A),  // speed
      Color::Hex(0xE0527A),  // focus
      Color::Hex(0x2D9CDB),  // maths
  };
  if (category < 0 || category >= kCategoryCount) return kColors[0];
  return kColors[static_cast<size_t>(category)];
}

Image* CreateCard(GameObject* parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size, float radius) {
  Image* card = CreateImage(parent, std::move(name), Visual::MakeShape(ShapeKind::RoundedRect, kSurface, radius),
                            anchor, pos, size);
  card->shadow.enabled = true;
  card->shadow.offset = {0, -8};
  card->shadow.spread = 14;
  card->shadow.color = {0.12f, 0.16f, 0.3f, 0.14f};
  return card;
}

Button* CreatePillButton(GameObject* parent, std::string name, std::string sourceLabel, Vec2 anchor, Vec2 pos,
                         Vec2 size, Color color) {
  ButtonStyle style;
  style.background = color;
  style.fontSize = kBodySize;
  style.cornerRadius = size.y * 0.5f;
  Button* button = CreateButton(parent, std::move(name), std::move(sourceLabel), anchor, pos, size, style);
  if (GameObject* label = button->Object().FindChild("Text")) label->AddComponent<ChangeText>();
  return button;
}

bool IsDirectionalIcon(std::string_view icon) {
  for (const char* directional : {kIconBack, kIconChevronRight, kIconSkip, kIconUndo, kIconRedo})
    if (icon == directional) return true;
  return false;
}

void MirrorIfDirectional(Text& glyph) { glyph.mirrorsWithLayout = IsDirectionalIcon(glyph.GetText()); }

Button* CreateIconButton(GameObject* parent, std::string name, const char* icon, Vec2 anchor, Vec2 pos,
                         float diameter, Color background, Color iconColor) {
  ButtonStyle style;
  style.background = background;
  style.cornerRadius = diameter * 0.5f;
  Button* button = CreateButton(parent, std::move(name), "", anchor, pos, {diameter, diameter}, style);
  if (GameObject* label = button->Object().FindChild("Text")) label->SetName("Icon");
  if (auto* text = button->Object().FindChild("Icon")->GetComponent<Text>()) {
    text->SetText(icon);
    text->fontSize = diameter * 0.42f;
    text->color = iconColor;
    MirrorIfDirectional(*text);
  }
  return button;
}

Image* CreateModal(GameObject* parent, std::string name, Vec2 cardSize, GameObject** root) {
  Image* scrim = CreatePanel(parent, std::move(name), kScrim);
  scrim->raycastTarget = true;  // blocks taps on what lies below
  if (root) *root = &scrim->Object();
  return CreateCard(&scrim->Object(), "Card", {0.5f, 0.5f}, {0, 0}, cardSize, 48);
}

}  // namespace zv::theme
