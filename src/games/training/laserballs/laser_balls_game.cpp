/*
 * Builds the game's object tree and hands the manager its tints, play area, platform picture and
 * world-to-canvas scale. The fixed pictures are placed here from the same rule constants that size
 * the colliders, so what the player sees matches what the physics does. The wiring check comes
 * last, once everything is connected.
 */
#include "games/training/laserballs/laser_balls_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/laserballs/laser_ball_manager.h"
#include "games/training/laserballs/laser_balls_looks.h"
#include "games/training/laserballs/rules/laser_launch.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"
#include "platform/ui/text.h"

namespace zv {

namespace {

// The world origin on the canvas, a little below the middle, so that the launch points clear the HUD.
constexpr Vec2 kFieldCentre{0, -100};
// Both this and kFieldCentre are also given to the manager; moving pictures and fixed ones line up
// only while they share the values.
constexpr float kPixelsPerUnit = 160;

}  // namespace

GameObject* BuildLaserBallsGame(GameObject* parent) {
  using namespace LaserBall;
  AnswerGame game = BeginAnswerGame(parent, {.key = "LaserBalls",
                                             .gameName = static_cast<int>(CurrentGame::LaserBalls),
                                             .category = theme::kFocus,
                                             .controllerName = "LaserBallsManager",
                                             .tagline = "Bounce the balls up through the laser zone!",
                                             .statLabel = "Balls scored"});
  auto* manager = game.controller->AddComponent<Manager>();
  // Positions come from world x, so mirroring the layout for a right-to-left language would
  // separate the pictures from their physics objects.
  game.controller->Rect()->SetKeepsDirection(true);
  game.panel->Rect()->SetKeepsDirection(true);
  manager->fieldCentre = kFieldCentre;
  manager->pixelsPerUnit = kPixelsPerUnit;
  manager->BallColors = BallTints();
  manager->GameplayPanel = game.panel;
  const auto toCanvas = [](Vec2 world) { return kFieldCentre + world * kPixelsPerUnit; };
  // The band's height follows the trigger, 0.8 * 160 = 128 pixels, and its centre lies at 1.2 *
  // 160 - 100 = 92. Its width is fixed.
  BuildScoreZoneView(game.panel, toCanvas({0, (kScoreZoneBottom + kScoreZoneTop) / 2}),
                     {1080, (kScoreZoneTop - kScoreZoneBottom) * kPixelsPerUnit});
  GameObject* platformView = BuildPlatformView(game.panel, kPlatformSize * kPixelsPerUnit);
  // Places the bar at y = -2.85 * 160 - 100 = -556, where the platform starts; PlatformController
  // moves it from then on.
  if (RectTransform* rect = platformView->Rect()) rect->SetAnchoredPosition(toCanvas({0, kPlatformY}));
  manager->PlatformView = platformView;
  Text* hint = CreateLabel(game.panel, "SlideHint", "Hold and slide to move the platform.", theme::kSmallSize,
                           theme::kInkSoft, {0.5f, 0}, {0, 110}, {960, 70});
  hint->raycastTarget = false;
  // The balls draw above the play area.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
