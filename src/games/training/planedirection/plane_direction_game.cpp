/*
 * Assembles the swipe game's object tree and hands back its root. BeginAnswerGame supplies the
 * shared frame, and the manager and swipe reader then go on its controller. The manager's links
 * are filled in here because it does not look them up itself, and the results screen and wiring
 * check come last.
 */
#include "games/training/planedirection/plane_direction_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/answer_game_screen.h"
#include "games/training/planedirection/plane_direction_manager.h"
#include "games/training/planedirection/swipe_detection.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/text.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

// The centre of the play area on the canvas, a little below the middle, clear of the HUD.
constexpr Vec2 kAreaCentre{0, -90};

// Wrapped as a function of the parent alone, the form the manager's mark templates take; true
// picks the tick.
GameObject* BuildRightAnim(GameObject* parent) { return BuildAnswerMark(parent, true); }

// The same wrapper with false, for the cross.
GameObject* BuildWrongAnim(GameObject* parent) { return BuildAnswerMark(parent, false); }

}  // namespace

GameObject* BuildPlaneDirectionGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "PlaneDirection",
                                             .gameName = static_cast<int>(CurrentGame::PlaneDirection),
                                             .category = theme::kFocus,
                                             .controllerName = "PlaneDirectionManager",
                                             .tagline = "Swipe the way the odd plane flies!",
                                             .statLabel = "Right swipes"});
  auto* manager = game.controller->AddComponent<PlaneDirection::Manager>();
  // Must share the manager's object, since SwipeDetection finds the manager with GetComponent on
  // itself.
  game.controller->AddComponent<PlaneDirection::SwipeDetection>();
  // Left and right are answers here, so the play area must not mirror under right-to-left
  // languages.
  game.controller->Rect()->SetKeepsDirection(true);
  manager->areaCentre = kAreaCentre;
  manager->GameplayPanel = game.panel;
  manager->RightAnim = BuildRightAnim;
  manager->WrongAnim = BuildWrongAnim;

  Text* hint = CreateLabel(game.panel, "SwipeHint", "Swipe the way the odd plane flies!", theme::kBodySize, theme::kInkSoft,
                           {0.5f, 0}, {0, 120}, {900, 70});
  // The label is only text, so it is kept from catching pointer hits.
  hint->raycastTarget = false;
  // The group and the marks draw above the play area.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
