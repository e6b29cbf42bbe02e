/*
 * Builds the shared parts of a yes/no screen in two halves. BeginYesNoGame opens the answer game
 * and stores the captions in YesNoGame; FinishYesNoGame reads them back to make the buttons and
 * connect them to the round. The game's own card is added between the two calls.
 */
#include "games/common/yes_no_screen.h"

#include "app/theme.h"
#include "games/common/yes_no_round.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kButtonX = 230;
constexpr float kButtonY = -560;
constexpr float kButtonSize = 270;
constexpr float kCaptionY = -760;

Button* AnswerButton(GameObject* panel, const char* name, const char* icon, Color color, float x,
                     const std::string& caption) {
  // Button and caption are siblings sharing x: the button ends at -560 - 135 = -695 and the
  // 70-high caption starts at -725, 30 units lower.
  Button* button =
      theme::CreateIconButton(panel, name, icon, {0.5f, 0.5f}, {x, kButtonY}, kButtonSize, color, Color::White());
  if (Image* face = button->GetComponent<Image>()) {
    face->shadow.enabled = true;
    face->shadow.spread = 14;
  }
  CreateLabel(panel, std::string(name) + "Label", caption, theme::kBodySize, theme::kInkSoft, {0.5f, 0.5f},
              {x, kCaptionY}, {360, 70})
      ->bold = true;
  return button;
}

}  // namespace

YesNoGame BeginYesNoGame(GameObject* parent, const YesNoGameSpec& spec) {
  YesNoGame game;
  // This assignment fills just the AnswerGame part, so the two captions have to be copied
  // separately.
  static_cast<AnswerGame&>(game) =
      BeginAnswerGame(parent, {spec.key, spec.gameName, spec.category, spec.controllerName, spec.tagline, spec.statLabel});
  game.yesLabel = spec.yesLabel;
  game.noLabel = spec.noLabel;
  return game;
}

YesNoButtons CreateYesNoButtons(GameObject* panel, const std::string& yesLabel, const std::string& noLabel) {
  YesNoButtons buttons;
  buttons.no = AnswerButton(panel, "btnNo", theme::kIconClose, theme::kBad, kButtonX, noLabel);
  buttons.yes = AnswerButton(panel, "btnYes", theme::kIconCheck, theme::kGood, -kButtonX, yesLabel);
  return buttons;
}

void FinishYesNoGame(YesNoGame& game, YesNoRound& round) {
  const YesNoButtons buttons = CreateYesNoButtons(game.panel, game.yesLabel, game.noLabel);
  AddWeakListener(buttons.no, round, &YesNoRound::btnNo);
  AddWeakListener(buttons.yes, round, &YesNoRound::btnYes);
  FinishAnswerGame(game, round, kYesNoFeedbackPosition);
}

}  // namespace zv
