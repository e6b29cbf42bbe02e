/*
 * Assembles the Pack Up screen: BeginAnswerGame supplies the root, panel, controller and
 * selection, and the manager added to the controller gets all it needs for a round. The bag itself
 * is not built here; the manager deals one when play begins, using the layouts and centre set
 * below.
 */
#include "games/training/packup/pack_up_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/answer_game_screen.h"
#include "games/training/packup/pack_up_manager.h"
#include "platform/core/rect_transform.h"
#include "localization/change_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

// The centre of the bag on the canvas, a little below the middle, clear of the HUD.
constexpr Vec2 kBagCentre{0, -60};

// Fixes the flag of BuildAnswerMark, so that the mark can be stored as a Template taking just a
// parent.
GameObject* BuildRightAnim(GameObject* parent) { return BuildAnswerMark(parent, true); }

GameObject* BuildWrongAnim(GameObject* parent) { return BuildAnswerMark(parent, false); }

}  // namespace

GameObject* BuildPackUpGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "PackUp",
                                             .gameName = static_cast<int>(CurrentGame::PackUp),
                                             .category = theme::kSpeed,
                                             .controllerName = "PackUpManager",
                                             .tagline = "Pack the camera where nothing presses on it!",
                                             .statLabel = "Bags packed right"});
  auto* manager = game.controller->AddComponent<PackUp::Manager>();
  game.controller->Rect()->SetKeepsDirection(true);
  manager->bagCentre = kBagCentre;
  // The manager shows this panel when a round starts and hides it on exit.
  manager->GameplayPanel = game.panel;
  manager->RightAnim = BuildRightAnim;
  manager->WrongAnim = BuildWrongAnim;
  // Each entry is panels, then pockets per panel; a new bag draws either layout with equal chance.
  manager->allBags = {{2, 6}, {3, 6}};

  Text* hint = CreateLabel(game.panel, "PocketHint", "Tap an empty pocket for the camera.", theme::kBodySize,
                           theme::kInkSoft, {0.5f, 0}, {0, 120}, {900, 70});
  // Keeps the hint from catching taps meant for the game.
  hint->raycastTarget = false;
  // The bag and the marks draw above the play area.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
