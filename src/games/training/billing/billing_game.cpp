/*
 * Assembles the game in three steps: BeginAnswerGame supplies the root and controller objects, the
 * manager is added to that controller, and FinishAnswerGame receives both. The manager has to
 * exist by then, as it is passed by reference.
 */
#include "games/training/billing/billing_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/billing/billing_manager.h"

namespace zv {

GameObject* BuildBillingGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "Billing",
                                             .gameName = static_cast<int>(CurrentGame::Billing),
                                             .category = theme::kMaths,
                                             .controllerName = "BillingManager",
                                             .tagline = "Work out your share of the bill!"});
  auto* manager = game.controller->AddComponent<Billing::Manager>();
  // Each bill places the feedback marks just below itself.
  FinishAnswerGame(game, *manager, {});
  return game.root;
}

}  // namespace zv
