// The Ver Ev Iradaz pause panel (with the yes/no question) and how-to-play panel.
#include "app/theme_panels.h"
#include "games/onegosketch/sketch_level_build.h"
#include "games/onegosketch/sketch_look.h"
#include "games/onegosketch/sketch_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace sketch_look;
using theme::PanelAction;

// One row of the pause panel: the object's name, its label, the action that sets its look, and the
// menu method that a press calls.
struct PanelChoice {
  const char* name;
  const char* label;
  PanelAction action;
  void (GameManger_OnedrawLine::*op)();
};

// The panel places the buttons from top to bottom in this order, so adding a row also moves the
// question below them down.
constexpr PanelChoice kPauseChoices[] = {
    {"btnResume", "Resume", PanelAction::Continue, &GameManger_OnedrawLine::btnPausePanel},
    {"btnRestart", "Restart", PanelAction::Restart, &GameManger_OnedrawLine::RestartLevel},
    {"btnHome", "Home", PanelAction::Leave, &GameManger_OnedrawLine::btnHome},
};

// Places the question at `top` and both answers 90 lower. Their centres are 330 apart and each is
// 290 wide, which leaves a gap of 40. The buttons are stored in menus, where the methods bound
// below can reach them.
void BuildAnswers(GameObject* card, GameManger_OnedrawLine& menus, float top) {
  CreateLabel(card, "Question", "Are you enjoying this puzzle?", theme::kBodySize, theme::kInk, {0.5f, 1}, {0, -top},
              {760, 70});
  const float row = top + 90;
  menus.yesButton = theme::CreatePillButton(card, "yesButton", "Yes", {0.5f, 1}, {-165, -row}, {290, 110});
  menus.noButton = theme::CreatePillButton(card, "noButton", "No", {0.5f, 1}, {165, -row}, {290, 110});
  for (const Ref<Button>& answer : {menus.yesButton, menus.noButton})
    answer->GetComponent<Image>()->color = PuzzleMenuScreens::kAnswerColor;
  // Answering takes the other answer away and marks the chosen one.
  AddWeakListener(menus.yesButton.Get(), menus, &GameManger_OnedrawLine::DisableButtonInteraction_NoButton);
  AddWeakListener(menus.noButton.Get(), menus, &GameManger_OnedrawLine::DisableButtonInteraction_YesButton);
}

// A small picture half drawn: the picture in grey, the first segments of its stroke in ink.
void BuildIllustration(GameObject* card, float top) {
  // The stage keeps its direction so that the picture is not mirrored, and its lines and dots
  // share one centre.
  GameObject* stage = card->GetScene().CreateObject("Illustration", card);
  AddRect(stage, {0.5f, 1}, {0, -top}, {380, 380});
  stage->Rect()->SetKeepsDirection(true);
  onegosketch::Picture house;
  house.points = {{2, 0}, {8, 0}, {8, 6}, {2, 6}, {5, 9.5f}};
  // Listed in the order of a real one-stroke trail, 1-2-3-4-1-3-5-4-2. Points 1 and 2 are the two
  // with an odd number of segments, so the trail starts at one and ends at the other. Keep this
  // order when changing the picture, as the half-drawn stroke is cut from its front.
  house.segments = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {3, 5}, {5, 4}, {4, 2}};
  // The same scale rule as the board's kUnit, fitted to 380 pixels, with half a unit of margin on
  // each side.
  const float unit = 380.0f / (onegosketch::kBoardSize + 1);
  DrawPictureLines(stage, house, unit, 14, kPictureLine);
  onegosketch::Picture drawn = house;
  // Leaves 1-2, 2-3 and 3-4, one unbroken stroke. Only the segments are cut, since the line
  // drawing still looks up the points by number.
  drawn.segments.resize(3);
  DrawPictureLines(stage, drawn, unit, 18, kStrokeLine);
  for (const onegosketch::SketchPoint& p : house.points)
    CreateImage(stage, "Dot", Visual::MakeShape(ShapeKind::Circle, kPointRing), {0.5f, 0.5f}, BoardPosition(p, unit),
                {30, 30})
        ->raycastTarget = false;
}

}  // namespace

// Builds the panel hidden and hands its root, not the card, to menus, so the whole modal is shown
// and hidden as one.
void BuildSketchPausePanel(GameObject* canvas, GameManger_OnedrawLine& menus) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "PausePanel", {860, 1100}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelBadge(c, "Icon", theme::kIconPause, theme::kPrimary);
  theme::CreatePanelTitle(c, "Title", "Paused", 230);
  // The buttons land at 360, 520 and 680, which leaves top at 840 and puts the question at 860.
  float top = 360;
  for (const PanelChoice& choice : kPauseChoices) {
    AddWeakListener(theme::CreatePanelButton(c, choice.name, choice.label, choice.action, top, {620, 136}), menus,
                    choice.op);
    top += 160;
  }
  BuildAnswers(c, menus, top + 20);
  menus.PausePanel = root;
  root->SetActive(false);
}

// Built like the pause panel: contents go on the card, while the root is stored in menus and
// starts hidden. The heights are set by hand, so another rule needs a taller card.
void BuildSketchHowToPlayPanel(GameObject* canvas, GameManger_OnedrawLine& menus) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "HowToPlayPanel", {940, 1380}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelBadge(c, "Icon", theme::kIconQuestion, Accent());
  theme::CreatePanelTitle(c, "Title", "How to play", 230);
  BuildIllustration(c, 330);
  static constexpr const char* kRules[] = {
      "Draw the whole picture in one stroke, joining the dots.",
      "Press a dot and drag from dot to dot without lifting your finger.",
      "Each line can be drawn only once. Lifting your finger starts the picture again.",
      "Stuck? Undo the last line, or use a hint to see the order of the dots.",
  };
  // The four rules start at 740, 860, 980 and 1100, after which the close button goes to 1240 on a
  // card 1380 high.
  float top = 740;
  for (const char* rule : kRules) {
    Text* line = CreateLabel(c, "Rule", rule, theme::kSmallSize, theme::kInk, {0.5f, 1}, {0, -top}, {820, 110});
    // Lets a long rule shrink to fit its 820 by 110 box, but not below size 24.
    line->bestFit = true;
    line->minFontSize = 24;
    top += 120;
  }
  Button* close = theme::CreatePanelButton(c, "btnClose", "OK", PanelAction::Continue, top + 20, {460, 130});
  AddWeakListener(close, menus, &GameManger_OnedrawLine::btnHowToPlay);
  menus.HowToPlayPanel = root;
  root->SetActive(false);
}

}  // namespace zv
