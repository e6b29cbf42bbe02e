// The Vozezod Adoz pause and level-complete panels (the shared panel looks) and the fail mark.
#include "app/theme_panels.h"
#include "games/common/solved_level.h"
#include "games/flow/robotic_flow_look.h"
#include "games/flow/robotic_flow_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZuRoboticFlow {

namespace {

using theme::PanelAction;

// One row of a panel's button column. `op` is a member pointer rather than a bound call, so a
// panel can list its choices as plain data and leave the binding to AddChoices.
struct PanelChoice {
  const char* name;
  const char* label;
  PanelAction action;
  void (GameManager_RoboticFlow::*op)();
};

// The choices stacked from `top` down the card, one every `step` pixels.
std::vector<Ref<GameObject>> AddChoices(GameObject* card, std::initializer_list<PanelChoice> choices, float top, float step) {
  // Buttons come back in the order of `choices`, for a caller that has to treat them as a group;
  // the pause panel ignores the result.
  std::vector<Ref<GameObject>> buttons;
  for (const PanelChoice& choice : choices) {
    Button* button = theme::CreatePanelButton(card, choice.name, choice.label, choice.action, top);
    // CallManager finds the manager at click time, so the button keeps no reference to the one
    // being built for.
    CallManager(button, choice.op);
    buttons.emplace_back(&button->Object());
    // With a top of 370 and a step of 160 the four pause buttons land at 370, 530, 690 and 850.
    top += step;
  }
  return buttons;
}

}  // namespace

// CreateModal hands back two objects: the card, which takes the content, and `root`, the whole
// modal. The manager gets `root`, so switching it on or off takes the card along.
void BuildRoboticFlowPausePanel(GameObject* canvas, GameManager_RoboticFlow& manager) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "PausePanel", {860, 1010}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelBadge(c, "Icon", theme::kIconPause, theme::kPrimary);
  theme::CreatePanelTitle(c, "Title", "Paused", 240);
  // Resume calls the same manager method as the play screen's pause button, so a change to
  // btnPausePanel affects both.
  AddChoices(c,
             {{"btnResume", "Resume", PanelAction::Continue, &GameManager_RoboticFlow::btnPausePanel},
              {"RestartLevel", "Restart", PanelAction::Restart, &GameManager_RoboticFlow::RestartLevel},
              {"btnHome", "Levels", PanelAction::Levels, &GameManager_RoboticFlow::btnHome},
              {"HomeScreen", "Home", PanelAction::Leave, &GameManager_RoboticFlow::HomeScreen}},
             370, 160);
  manager.PausePanel = root;
  root->SetActive(false);
}

void BuildRoboticFlowLevelCompletePanel(GameObject* canvas, GameManager_RoboticFlow& manager) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "LevelCompletePanel", {860, 1080}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.8f, 0.3f);
  theme::CreatePanelBadge(c, "Icon", theme::kIconTrophy, theme::kGold);
  theme::CreatePanelTitle(c, "Title", "Level complete", 240);
  CreateLabel(c, "LevelCaption", "Level", theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -340}, {500, 50});
  // Created empty; the manager writes the level number through the field set below.
  Text* number = CreateText(c, "LevelNumberComplete", "", theme::kTitleSize + 16, look::kAccentDeep, {0.5f, 1},
                            {0, -390}, {500, 110});
  number->bold = true;
  manager.LevelNumberComplete = number;
  CreateLabel(c, "Praise", "Well done!", theme::kBodySize, theme::kInk, {0.5f, 1}, {0, -506}, {700, 64});
  // Tops are 620, 770 and 920, starting lower than in the pause panel because the caption, number
  // and praise stand above them.
  const std::vector<Ref<GameObject>> buttons =
      AddChoices(c,
                 {{"StartLevel", "Next level", PanelAction::Continue, &GameManager_RoboticFlow::StartLevel},
                  {"RestartLevel", "Replay", PanelAction::Restart, &GameManager_RoboticFlow::RestartLevel},
                  {"btnHome", "Levels", PanelAction::Levels, &GameManager_RoboticFlow::btnHome}},
                 620, 150);
  ActOncePerShow(*root, buttons);
  manager.LevelCompletePanel = root;
  root->SetActive(false);

  // The fail mark hangs on the canvas, not on the level-complete panel, so it can be shown while
  // that panel is hidden.
  Image* fail = CreateImage(canvas, "FailImage", Visual::MakeShape(ShapeKind::Circle, theme::kBad), {0.5f, 0.5f}, {0, 0},
                            {240, 240});
  // The mark must not catch the pointer while it lies over the middle of the screen.
  fail->raycastTarget = false;
  CreateText(&fail->Object(), "Glyph", theme::kIconClose, 120, Color::White())->Object().Rect()->Stretch();
  manager.FailImage = &fail->Object();
  fail->Object().SetActive(false);
}

}  // namespace zv::ZuRoboticFlow
