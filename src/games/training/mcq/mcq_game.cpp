/*
 * Assembles the equation game from the shared answer-game parts. The controller is added first,
 * because the equation card and the choice pad are both stored on it and the pad is built with a
 * reference to it. The shared finishing step comes last, when the controller has its view and its
 * pad.
 */
#include "games/training/mcq/mcq_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/common/choice_pad.h"
#include "games/training/mcq/equation_view.h"
#include "games/training/mcq/mcq_manager.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"

namespace zv {

namespace {

// Centred at y = 330 and 540 high, the card reaches down to y = 60, above the feedback position at
// -75.
constexpr Vec2 kCardCentre{0, 330};
constexpr Vec2 kCardSize{920, 540};
// Between the card and the buttons, so the marks never hide the question.
constexpr Vec2 kFeedbackPosition{0, -75};
constexpr Vec2 kPadCentre{0, -470};

void BuildEquationCard(GameObject* panel, MCQ::Manager& manager, Color accent) {
  GameObject* c = &CreateQuestionCard(panel, "EquationCard", kCardCentre, kCardSize)->Object();
  CreateLabel(c, "Question", "Find the missing part", theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -60},
              {820, 70});
  manager.equationView = MCQ::BuildEquationView(c, {0, -40}, accent);
  AddPopIn(c, 0.92f, 0.3f);
}

}  // namespace

GameObject* BuildMCQGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "MCQ",
                                             .gameName = static_cast<int>(CurrentGame::MCQ),
                                             .category = theme::kMaths,
                                             .controllerName = "MCQManager",
                                             .tagline = "Find what the question mark hides!"});
  auto* manager = game.controller->AddComponent<MCQ::Manager>();
  BuildEquationCard(game.panel, *manager, game.accent);
  manager->choices = BuildChoicePad(game.panel, {.count = MCQ::kChoiceCount, .centre = kPadCentre, .buttonHeight = 240}, *manager);
  // Sets only how a choice is drawn. The question's choices and its answer stay in plain text such
  // as "*", so they can still be compared with each other.
  manager->choices->display = MCQ::ShownSymbol;
  FinishAnswerGame(game, *manager, kFeedbackPosition);
  return game.root;
}

}  // namespace zv
