/*
 * Assembles the game's screen on the shared answer-game frame, then adds the controller and hands
 * it the panel, centre and size from which it later builds a grid for each trial. No grid exists
 * when the builder returns its root.
 */
#include "games/training/remindmatrix/remind_matrix_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/remindmatrix/remind_matrix_manager.h"
#include "platform/core/rect_transform.h"

namespace zv {

namespace {

// The grid's centre on the canvas, a little below the middle, clear of the HUD.
constexpr Vec2 kBoardCentre{0, -90};
constexpr float kBoardSize = 920;

}  // namespace

GameObject* BuildRemindMatrixGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "RemindMatrix",
                                             .gameName = static_cast<int>(CurrentGame::RemindMatrix),
                                             .category = theme::kMemory,
                                             .controllerName = "RemindMatrixManager",
                                             .tagline = "Remember the cells that flash, then tap them!",
                                             .statLabel = "Right trials"});
  auto* manager = game.controller->AddComponent<RemindMatrix::Manager>();
  // The panel is excluded from right-to-left mirroring, so the columns of a grid stay where the
  // rules count them.
  game.panel->Rect()->SetKeepsDirection(true);
  // Manager::BuildGrid returns early while this is unset, and the trial chain would stop there.
  manager->GameplayPanel = game.panel;
  manager->boardCentre = kBoardCentre;
  manager->boardSize = kBoardSize;
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
