// The Tower of Hanoi pause panel (with the yes/no question) and the level-complete panel shell.
#include "app/theme_panels.h"
#include "games/hanoi/hanoi_menu_look.h"
#include "games/hanoi/hanoi_menu_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace hanoi_menu;

constexpr Vec2 kPauseCard{860, 1120};
constexpr Vec2 kPausePill{620, 136};

// `top` is the divider's distance from the card's top, and the rest is placed relative to it. With
// 850 the question starts at 876 and the answers span 966 to 1076, inside the 1120 high card.
void BuildQuestion(GameObject* card, GameManager_TowerOfHanoi& menus, float top) {
  Image* divider = CreateImage(card, "Divider", Visual::MakeShape(ShapeKind::Rect, theme::kLine), {0.5f, 1},
                               {0, -top}, {700, 3});
  divider->raycastTarget = false;
  CreateLabel(card, "Question", "Are you enjoying this puzzle?", theme::kBodySize, theme::kInk, {0.5f, 1},
              {0, -(top + 26)}, {760, 70});
  Button* yes = theme::CreatePillButton(card, "yesButton", "Yes", {0.5f, 1}, {-165, -(top + 116)}, {290, 110});
  Button* no = theme::CreatePillButton(card, "noButton", "No", {0.5f, 1}, {165, -(top + 116)}, {290, 110});
  // Answering takes the other answer away and marks the chosen one.
  AddWeakListener(yes, menus, &GameManager_TowerOfHanoi::DisableButtonInteraction_NoButton);
  // The handlers are crossed: each is named after the button it takes away, not the one pressed.
  AddWeakListener(no, menus, &GameManager_TowerOfHanoi::DisableButtonInteraction_YesButton);
  menus.yesButton = yes;
  menus.noButton = no;
}

}  // namespace

// The pills start at 360, 520 and 680 and are 136 high, so 24 lies between them. The last ends at
// 816, 34 above the question's divider; another pill needs a taller card and a lower question.
void BuildHanoiPausePanel(GameObject* canvas, GameManager_TowerOfHanoi& menus) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "PausePanel", kPauseCard, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  using theme::PanelAction;
  theme::CreatePanelBadge(c, "Icon", theme::kIconPause, theme::kPrimary);
  theme::CreatePanelTitle(c, "Title", "Paused", 230);
  // Resume is wired to btnPausePanel, so it depends on what that method does with an open panel.
  AddWeakListener(theme::CreatePanelButton(c, "btnResume", "Resume", PanelAction::Continue, 360, kPausePill), menus,
                  &GameManager_TowerOfHanoi::btnPausePanel);
  AddWeakListener(theme::CreatePanelButton(c, "btnRestart", "Restart", PanelAction::Restart, 520, kPausePill), menus,
                  &GameManager_TowerOfHanoi::RestartLevel);
  AddWeakListener(theme::CreatePanelButton(c, "btnHome", "Home", PanelAction::Leave, 680, kPausePill), menus,
                  &GameManager_TowerOfHanoi::btnHome);
  BuildQuestion(c, menus, 850);
  // Keeps the modal's root, since hiding only the card would leave the rest of the modal on the
  // canvas.
  menus.PausePanel = root;
  root->SetActive(false);
}

// Builds two separate objects on the canvas, both hidden at first. The fail mark is not a child of
// the panel, so it can be shown while the panel is inactive.
void BuildHanoiLevelCompletePanel(GameObject* canvas, GameManager_TowerOfHanoi& menus, Gameplay_TowerOfHanoi& board) {
  Image* panel = CreatePanel(canvas, "LevelCompletePanel", theme::kBackground);
  // The background takes presses itself, so they do not fall through to what lies under the panel.
  panel->raycastTarget = true;
  AddPopIn(&panel->Object(), 0.94f, 0.22f);
  BuildHanoiLevelCompleteContent(&panel->Object(), board);
  menus.LevelCompletePanel = &panel->Object();
  panel->Object().SetActive(false);

  Image* fail = CreateImage(canvas, "FailImage", Visual::MakeShape(ShapeKind::Circle, theme::kBad), {0.5f, 0.5f},
                            {0, 0}, {260, 260});
  // The mark is for display only and must not catch presses while it is shown.
  fail->raycastTarget = false;
  fail->shadow.enabled = true;
  CreateText(&fail->Object(), "Glyph", theme::kIconClose, 130, Color::White())->Object().Rect()->Stretch();
  menus.FailImage = &fail->Object();
  fail->Object().SetActive(false);
}

}  // namespace zv
