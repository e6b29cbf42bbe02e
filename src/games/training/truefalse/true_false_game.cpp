/*
 * Builds the True or False screen by handing the shared yes/no builder a set of names and labels
 * plus a callback that adds the equation card. The callback stores the card's two texts in the
 * manager, which later writes each question into them. No question is drawn or judged here.
 */
#include "games/training/truefalse/true_false_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/yes_no_screen.h"
#include "games/training/truefalse/true_false_manager.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr Vec2 kCardCentre{0, 230};

// The equation over a bar, the proposed result below it.
void BuildEquationCard(GameObject* panel, TrueFalse::Manager& manager, Color accent) {
  GameObject* c = &CreateQuestionCard(panel, "EquationCard", kCardCentre, {920, 800})->Object();
  CreateLabel(c, "Question", "Is this right?", theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -50}, {800, 70});
  Text* equation = CreateText(c, "txtEquation", " ", 130, theme::kInk, {0.5f, 1}, {0, -170}, {860, 170});
  equation->bold = true;
  // Rich text is off so the equation appears character for character and is not parsed as markup.
  equation->richText = false;
  Image* bar = CreateImage(c, "Equals", Visual::MakeShape(ShapeKind::RoundedRect, theme::kLine, 6), {0.5f, 1},
                           {0, -380}, {260, 12});
  bar->raycastTarget = false;
  Text* answer = CreateText(c, "AnswerText", " ", 230, accent, {0.5f, 0}, {0, 60}, {860, 300});
  answer->bold = true;
  answer->richText = false;
  // The manager skips a text that is not set. Without txtEquation the question would stay blank,
  // and without AnswerText YesIsRight would return false for every question.
  manager.txtEquation = equation;
  manager.AnswerText = answer;
  AddPopIn(c, 0.92f, 0.3f);
}

}  // namespace

GameObject* BuildTrueFalseGame(GameObject* parent) {
  return BuildYesNoGame<TrueFalse::Manager>(
      parent,
      {.key = "TrueFalse",
       .gameName = static_cast<int>(CurrentGame::TrueFalse),
       .category = theme::kMaths,
       .controllerName = "TrueFalseManager",
       .tagline = "Is the result right? Decide fast!",
       .yesLabel = "True",
       .noLabel = "False"},
      [](YesNoGame& game, TrueFalse::Manager& manager) { BuildEquationCard(game.panel, manager, game.accent); });
}

}  // namespace zv
