/*
 * Small builders that give ball sort's screens a shared look, layered on the app theme and the
 * general UI factory. Decorative images are taken out of raycasting, so they never swallow a tap
 * meant for the control beneath them.
 */
#include "games/ballsort/ball_sort_look.h"

#include "platform/ui/ui_factory.h"

namespace zv::zuballsort::look {

Color Accent() { return theme::CategoryColor(theme::kNewGames); }

Color AccentDark() { return Color::Hex(0x0E7F77); }

Button* CreateRoundButton(GameObject* parent, std::string name, const char* icon, Vec2 anchor, Vec2 pos,
                          float diameter, Color background, Color iconColor) {
  Button* button = theme::CreateIconButton(parent, std::move(name), icon, anchor, pos, diameter, background, iconColor);
  // The shadow goes on the button's own Image; a button without one is returned unchanged.
  if (auto* face = button->Object().GetComponent<Image>()) {
    face->shadow.enabled = true;
    face->shadow.spread = 10;
    face->shadow.color = {0.05f, 0.2f, 0.2f, 0.22f};
  }
  return button;
}

GameObject* CreateLockBadge(GameObject* button, std::string name) {
  Image* badge = CreateImage(button, std::move(name), Visual::MakeShape(ShapeKind::Circle, theme::kInkSoft), {1, 1},
                             {12, 12}, {56, 56});
  badge->raycastTarget = false;
  CreateText(&badge->Object(), "Icon", theme::kIconLock, 28, Color::White())->Object().Rect()->Stretch();
  // Starts hidden, so the caller has to activate the returned object when the button is locked.
  badge->Object().SetActive(false);
  return &badge->Object();
}

Image* CreateBackdrop(GameObject* parent, std::string name) {
  Image* panel = CreatePanel(parent, std::move(name), kBackdrop);
  const struct {
    Vec2 anchor, pos;
    // Both discs are offset outwards from opposite corners, top right and bottom left, so only
    // part of each lies on the panel.
    float size, alpha;
  } blobs[] = {{{1, 1}, {240, 200}, 820, 0.16f}, {{0, 0}, {-260, 120}, 700, 0.10f}};
  for (const auto& blob : blobs) {
    Image* disc = CreateImage(&panel->Object(), "Blob", Visual::MakeShape(ShapeKind::Circle, Accent().WithAlpha(blob.alpha)),
                              blob.anchor, blob.pos, {blob.size, blob.size});
    disc->raycastTarget = false;
  }
  return panel;
}

}  // namespace zv::zuballsort::look
