#include "games/common/yes_no_screen.h"

#include <utility>

#include "app/game_catalog.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/yes_no_round.h"
#include "hub/level_selection.h"
#include "localization/change_text.h"
#include "platform/core/wiring.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

// Between the question card and the answer buttons, so the marks never hide the question.
constexpr Vec2 kFeedbackPosition{0, -300};
constexpr float kButtonX = 230;
constexpr float kButtonY = -560;
constexpr float kButtonSize = 270;
constexpr float kCaptionY = -760;

GameObject* BuildRightAnim(GameObject* parent) { return BuildAnswerMark(parent, true); }

GameObject* BuildWrongAnim(GameObject* parent) { return BuildAnswerMark(parent, false); }

Button* AnswerButton(GameObject* panel, const char* name, const char* icon, Color color, float x,
                     const std::string& caption) {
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
  game.spec = spec;
  game.accent = theme::CategoryColor(spec.category);
  Scene& scene = parent->GetScene();
  game.root = scene.CreateObject(spec.key, parent);
  game.root->AddComponent<RectTransform>()->Stretch();

  LevelSelection* selection = game.root->AddComponent<LevelSelection>();
  selection->gameName = spec.gameName;
  selection->category = spec.category;
  selection->hasLevels = false;
  selection->isNewGame = false;
  game.selection = selection;

  const HubGame* entry = Require(FindHubGame(spec.key), spec.key, "hub card");
  game.look.title = entry ? entry->title : spec.key;
  game.look.emoji = entry ? entry->emoji : "";
  game.look.category = spec.category;
  game.look.statLabel = spec.statLabel;
  game.look.tagline = spec.tagline;
  BuildGameBackground(game.root, game.look);
  BuildStartScreen(game.root, *selection, game.look);

  game.controller = scene.CreateObject(spec.controllerName, game.root);
  game.controller->AddComponent<RectTransform>()->Stretch();
  game.panel = scene.CreateObject("GameplayPanel", game.root);
  game.panel->AddComponent<RectTransform>()->Stretch();
  game.panel->SetActive(false);
  return game;
}

void FinishYesNoGame(YesNoGame& game, YesNoRound& round) {
  AddWeakListener(AnswerButton(game.panel, "btnNo", theme::kIconClose, theme::kBad, kButtonX, game.spec.noLabel),
                  round, &YesNoRound::btnNo);
  AddWeakListener(AnswerButton(game.panel, "btnYes", theme::kIconCheck, theme::kGood, -kButtonX, game.spec.yesLabel),
                  round, &YesNoRound::btnYes);
  round.GameplayPanel = game.panel;
  // The feedback copies draw above the play area.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  round.RightAnim = BuildRightAnim;
  round.WrongAnim = BuildWrongAnim;
  round.feedbackPosition = kFeedbackPosition;
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireYesNoWiring(game.spec.key, *game.selection);
}

void RequireYesNoWiring(std::string_view game, const LevelSelection& selection) {
  Require(selection.LevelSelectionWithoutLevels, game, "LevelSelectionWithoutLevels");
  Require(selection.BestScoreStartScreenText, game, "BestScoreStartScreenText");
  Require(selection.BestStatStartScreenText, game, "BestStatStartScreenText");
  Require(selection.PrelevelFinishScreen, game, "PrelevelFinishScreen");
  Require(selection.LevelFinishPanel, game, "LevelFinishPanel");
  Require(selection.LevelFinishBottonButton, game, "LevelFinishBottonButton");
  Require(selection.LevelFinishPlayAgainButton, game, "LevelFinishPlayAgainButton");
  Require(selection.FinishScoreText, game, "FinishScoreText");
  Require(selection.FinishBestScoreText, game, "FinishBestScoreText");
  Require(selection.FinishBestStatText, game, "FinishBestStatText");
}

Image* CreateQuestionCard(GameObject* panel, std::string name, Vec2 centre, Vec2 size) {
  Image* card = theme::CreateCard(panel, std::move(name), {0.5f, 0.5f}, centre, size, 56);
  card->raycastTarget = false;
  MarkQuestionCard(*card);  // flashes on each answer
  return card;
}

}  // namespace zv
