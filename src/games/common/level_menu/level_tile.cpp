/*
 * Builds a level tile as a button with five stacked state faces and a number on top. Each face is
 * a child named from LevelMarkNames, which is how LevelSelectButton later finds it. The tile comes
 * back with every face hidden, and WireLevelButton connects its press separately.
 */
#include "games/common/level_menu/level_tile.h"

#include "app/theme.h"
#include "hub/pop_in.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

Image* Face(GameObject* tile, const std::string& name, ShapeKind shape, Color color, float radius) {
  Image* face = CreateImage(tile, name, Visual::MakeShape(shape, color, radius));
  face->Object().Rect()->Stretch();
  // Faces cover the whole tile, so they must let taps through to the button beneath.
  face->raycastTarget = false;
  return face;
}

// A small round badge with an icon at the tile's top-right corner.
void Badge(GameObject* mark, const char* icon, Color background, Color iconColor, float tileSize) {
  const float d = tileSize * 0.34f;
  Image* badge = CreateImage(mark, "Badge", Visual::MakeShape(ShapeKind::Circle, background), {1, 1},
                             {d * 0.18f, d * 0.18f}, {d, d});
  badge->Object().Rect()->SetPivot({0.5f, 0.5f});
  // The offset applies to the badge's centre, so 0.5d - 0.32d = 0.18d sticks out past the corner.
  // A tile of 176 has d = 59.84, which makes that about 10.8 pixels.
  badge->Object().Rect()->SetAnchoredPosition({-d * 0.32f, -d * 0.32f});
  badge->raycastTarget = false;
  badge->shadow.enabled = true;
  badge->shadow.spread = 4;
  badge->shadow.offset = {0, -3};
  Text* glyph = CreateText(&badge->Object(), "Icon", icon, d * 0.5f, iconColor);
  glyph->Object().Rect()->Stretch();
}

}  // namespace

Button* BuildLevelTile(GameObject* parent, const LevelTileLook& look, const LevelMarkNames& names) {
  ButtonStyle style;
  style.background = theme::kSurface;
  style.textColor = theme::kInk;
  style.fontSize = look.size * 0.36f;
  style.cornerRadius = look.cornerRadius;
  Button* button = CreateButton(parent, "LevelButton", "", {0.5f, 0.5f}, {}, {look.size, look.size}, style);
  GameObject* tile = &button->Object();
  // Taken before the faces are added; this is the button's own label, reused as the level number.
  GameObject* number = tile->FindChild("Text");
  const float r = look.cornerRadius;

  GameObject* locked = &Face(tile, names.Of(LevelMark::Locked), ShapeKind::RoundedRect, theme::kLine, r)->Object();
  Badge(locked, theme::kIconLock, theme::kInkSoft, Color::White(), look.size);

  // The ring of the current level: the accent face with the tile's face inset over it.
  GameObject* ring = &Face(tile, names.Of(LevelMark::AvailableUnselected), ShapeKind::RoundedRect, look.accent, r)->Object();
  constexpr float kRing = 8;
  // Reducing the radius by the inset keeps the ring equally thick round the corners: an outer
  // radius of 24 gives an inner one of 16.
  Face(ring, "Inner", ShapeKind::RoundedRect, theme::kSurface, r - kRing)->Object().Rect()->Stretch(kRing);

  GameObject* current = &Face(tile, names.Of(LevelMark::AvailableSelected), ShapeKind::RoundedRect, look.accent, r)->Object();

  GameObject* done =
      &Face(tile, names.Of(LevelMark::CompletedUnselected), ShapeKind::RoundedRect, look.completedFace, r)->Object();
  Badge(done, theme::kIconCheck, look.badge, Color::White(), look.size);

  GameObject* doneSelected =
      &Face(tile, names.Of(LevelMark::CompletedSelected), ShapeKind::RoundedRect, look.accent, r)->Object();
  Badge(doneSelected, theme::kIconCheck, look.badge, Color::White(), look.size);

  for (GameObject* selected : {current, doneSelected}) AddPopIn(selected, 0.8f, 0.2f);  // a selection pops in
  // No state is chosen here, so the tile's user has to show a mark afterwards.
  for (int i = 0; i < kLevelMarkCount; ++i)
    if (GameObject* mark = tile->FindChild(names.Of(static_cast<LevelMark>(i)))) mark->SetActive(false);

  if (number) {
    // The new name is the one LevelSelectButton::NumberText searches for.
    number->SetName(names.number);
    number->GetComponent<Text>()->bold = true;
    // Later siblings draw on top, and the faces were added after the label, so without this they
    // would cover the number.
    number->SetAsLastSibling();
  }
  return button;
}

void WireLevelButton(Button& tile, LevelSelectButton& button) {
  // btnSelectLevel is virtual, so a game's override runs even though the base class member is
  // named here.
  AddWeakListener(&tile, button, &LevelSelectButton::btnSelectLevel);
}

}  // namespace zv
