/*
 * Puts together the object tree of the insect game and hands the manager what it works with. The
 * field's centre and scale go to the manager, and the plate is built at the same centre, so
 * insects and plate share one origin. The wiring checks come last, once the results screen and the
 * plate exist.
 */
#include "games/training/insectsmasher/insect_smasher_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/insectsmasher/insect_looks.h"
#include "games/training/insectsmasher/insect_smasher_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"

namespace zv {

namespace {

// The world origin (the plate) on the canvas, a little below the middle, clear of the HUD.
constexpr Vec2 kFieldCentre{0, -130};
constexpr float kPixelsPerUnit = 96;
// Three field units across: 3 × 96 = 288 pixels, a radius of 1.5 units.
constexpr float kPlateDiameter = 3.0f * kPixelsPerUnit;

}  // namespace

GameObject* BuildInsectSmasherGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "InsectSmasher",
                                             .gameName = static_cast<int>(CurrentGame::InsectSmasher),
                                             .category = theme::kMaths,
                                             .controllerName = "InsectSmasherManager",
                                             .tagline = "Smash the insects before they reach the plate!",
                                             .statLabel = "Insects smashed"});
  auto* manager = game.controller->AddComponent<InsectSmasher::Manager>();
  // Insects live under the controller and the plate under the panel; both keep their direction, so
  // the two halves of the field stay aligned under right-to-left languages.
  game.controller->Rect()->SetKeepsDirection(true);
  game.panel->Rect()->SetKeepsDirection(true);
  manager->fieldCentre = kFieldCentre;
  manager->pixelsPerUnit = kPixelsPerUnit;
  manager->insectTemplates = InsectSmasher::InsectTemplates();
  manager->Plate = InsectSmasher::BuildPlate(game.panel, kFieldCentre, kPlateDiameter);
  manager->GameplayPanel = game.panel;
  // The insects crawl over the plate.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  Require(manager->Plate, game.spec.key, "Plate");
  return game.root;
}

}  // namespace zv
