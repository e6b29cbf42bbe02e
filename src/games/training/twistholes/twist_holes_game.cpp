/*
 * Assembles the game screen once and supplies the function that makes a board for each puzzle. The
 * screen holds the shared start and results parts, the play panel and the level manager; the
 * manager receives BuildTwistHolesBoard as its template and calls for boards during play. A new
 * board has its sticks and empty target pictures wired to its manager but no disks, which Lay adds
 * later.
 */
#include "games/training/twistholes/twist_holes_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/twistholes/stick_manager.h"
#include "games/training/twistholes/twist_holes_board.h"
#include "games/training/twistholes/twist_holes_level_manager.h"
#include "games/training/twistholes/twist_holes_looks.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"
#include "platform/ui/text.h"

namespace zv {

namespace {

// The board's centre on the canvas: the sticks in the lower half, the target card above them.
constexpr Vec2 kBoardCentre{0, -330};

}  // namespace

GameObject* BuildTwistHolesBoard(GameObject* parent) {
  using namespace TwistHoles;
  GameObject* board = parent->GetScene().CreateObject("Board", parent);
  auto* rect = board->AddComponent<RectTransform>();
  // The board gets a fixed size and is placed by its centre, which is the origin for the stick and
  // target positions.
  rect->SetSizeDelta({1080, 1920});
  rect->SetAnchoredPosition(kBoardCentre);
  rect->SetKeepsDirection(true);
  auto* manager = board->AddComponent<Manager>();
  // The plank and target card come first, so that the pictures and sticks created later draw over
  // them.
  BuildBoardBase(board);
  for (int s = 0; s < kSticks; ++s) {
    manager->TargetHolders[static_cast<size_t>(s)] = BuildTargetPicture(board, s);
    auto* stick = BuildStick(board, s)->AddComponent<StickManager>();
    // This index must match the stick's place in StickHolders: the board uses it to find the
    // stick's x and its entry in deal.sticks.
    stick->index = s;
    stick->board = manager;
    manager->StickHolders[static_cast<size_t>(s)] = stick;
  }
  return board;
}

GameObject* BuildTwistHolesGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "TwistHoles",
                                             .gameName = static_cast<int>(CurrentGame::TwistHoles),
                                             .category = theme::kFocus,
                                             .controllerName = "TwistHolesManager",
                                             .tagline = "Stack the disks as the target shows!",
                                             .statLabel = "Puzzles solved"});
  auto* manager = game.controller->AddComponent<TwistHoles::LevelManager>();
  game.controller->Rect()->SetKeepsDirection(true);
  manager->GameplayPanel = game.panel;
  // Each deal makes a new board from this function and does not reuse the previous one.
  manager->puzzleTemplate = BuildTwistHolesBoard;
  Text* hint = CreateLabel(game.panel, "TapHint", "Tap a stick to lift its top disk, then tap where it goes.",
                           theme::kSmallSize, theme::kInkSoft, {0.5f, 0}, {0, 110}, {960, 70});
  // The hint must not catch taps meant for the sticks.
  hint->raycastTarget = false;
  // The boards draw above the play area.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  // Checked last, when the controller, panel and results screen have all been added.
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
