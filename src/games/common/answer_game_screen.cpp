/*
 * Assembles the object tree of a button-answered game in two calls, with the caller adding its
 * round, card and buttons in between. The AnswerGame returned by the first call carries the root,
 * level selection, controller and panel that the second one needs. Creation order matters
 * throughout, because later siblings draw above earlier ones. The last step checks that the start
 * and results screens have filled the fields of the level selection.
 */
#include "games/common/answer_game_screen.h"

#include <utility>

#include "app/game_catalog.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/answer_round.h"
#include "hub/level_selection.h"
#include "platform/core/wiring.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

// These two wrappers fix the right or wrong choice, so that each can be stored in the round as a
// template taking only a parent.
GameObject* BuildRightAnim(GameObject* parent) { return BuildAnswerMark(parent, true); }

GameObject* BuildWrongAnim(GameObject* parent) { return BuildAnswerMark(parent, false); }

}  // namespace

AnswerGame BeginAnswerGame(GameObject* parent, const AnswerGameSpec& spec) {
  AnswerGame game;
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

  // A key without a hub card is reported through Require, and building goes on with the key as
  // title and no emoji.
  const HubGame* entry = Require(FindHubGame(spec.key), spec.key, "hub card");
  game.look.title = entry ? entry->title : spec.key;
  game.look.emoji = entry ? entry->emoji : "";
  game.look.category = spec.category;
  game.look.statLabel = spec.statLabel;
  game.look.tagline = spec.tagline;
  // The backdrop is built before the start screen so that it lies behind it.
  BuildGameBackground(game.root, game.look);
  BuildStartScreen(game.root, *selection, game.look);

  game.controller = scene.CreateObject(spec.controllerName, game.root);
  game.controller->AddComponent<RectTransform>()->Stretch();
  game.panel = scene.CreateObject("GameplayPanel", game.root);
  game.panel->AddComponent<RectTransform>()->Stretch();
  // Hidden from the start, so the play area does not cover the start screen; the round receives it
  // as GameplayPanel in FinishAnswerGame.
  game.panel->SetActive(false);
  return game;
}

// Call this after the caller has added its round to the controller and built its card and buttons,
// and only once for a game, since it builds the results screen each time.
void FinishAnswerGame(AnswerGame& game, AnswerRound& round, Vec2 feedbackPosition) {
  round.GameplayPanel = game.panel;
  // The feedback copies draw above the play area.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  round.RightAnim = BuildRightAnim;
  round.WrongAnim = BuildWrongAnim;
  round.feedbackPosition = feedbackPosition;
  BuildResultsScreen(game.root, *game.selection, game.look);
  // Has to follow BuildResultsScreen, as the finish fields would otherwise still be empty and be
  // reported.
  RequireAnswerGameWiring(game.spec.key, *game.selection);
}

// Each field is checked under its own name, so a report points at the very one left empty. A field
// newly needed by either screen should get its line here as well.
void RequireAnswerGameWiring(std::string_view game, const LevelSelection& selection) {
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
  // The card takes no taps itself, so it cannot block a control lying beneath it.
  card->raycastTarget = false;
  MarkQuestionCard(*card);  // flashes on each answer
  return card;
}

}  // namespace zv
