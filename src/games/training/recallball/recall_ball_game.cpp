/*
 * Assembles the game's objects once, around the shared answer-game frame. BeginAnswerGame supplies
 * the root, panel and controller object; Levels is then added and handed what it needs later: a
 * board builder, two answer marks and two hint lines. No board is built here, since Levels calls
 * buildBoard for each trial. The results screen and the wiring call come last, when the controller
 * is filled in.
 */
#include "games/training/recallball/recall_ball_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/answer_game_screen.h"
#include "games/training/recallball/mirror_board_view.h"
#include "games/training/recallball/recall_ball_board.h"
#include "games/training/recallball/recall_ball_levels.h"
#include "platform/core/rect_transform.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using RecallTheBall::Levels;

constexpr Vec2 kBoardCentre{0, -40};
constexpr float kBoardWidth = 980;
// The tick and cross are drawn for the play area's centre; on a light they are smaller.
constexpr float kMarkScale = 0.6f;

// The scale is set on a zero-sized holder above the mark, so all that BuildAnswerMark adds shrinks
// together: 100 units become 60. Levels positions the holder and leaves the mark's own layout
// alone.
GameObject* BuildMark(GameObject* parent, bool right) {
  GameObject* holder = parent->GetScene().CreateObject(right ? "RightMark" : "WrongMark", parent);
  holder->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {0, 0});
  holder->SetLocalScale(kMarkScale);
  BuildAnswerMark(holder, right);
  return holder;
}

// A line under the board.
GameObject* Hint(GameObject* panel, const char* name, const char* text) {
  Text* hint = CreateLabel(panel, name, text, theme::kBodySize, theme::kInkSoft, {0.5f, 0}, {0, 150}, {960, 120});
  hint->raycastTarget = false;
  hint->bestFit = true;
  hint->minFontSize = theme::kMinTextSize;
  // Both lines start hidden; Levels::ShowHint later shows one and hides the other.
  hint->Object().SetActive(false);
  return &hint->Object();
}

}  // namespace

GameObject* BuildRecallTheBallGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "RecallBall",
                                             .gameName = static_cast<int>(CurrentGame::RecallTheBall),
                                             .category = theme::kMemory,
                                             .controllerName = "RecallTheBallLevels",
                                             .tagline = "Where will the ball leave the board?",
                                             .statLabel = "Right trials"});
  auto* levels = game.controller->AddComponent<Levels>();
  levels->GameplayPanel = game.panel;
  // The accent is copied into the lambda because `game` is a local and the builder is called long
  // after this function has returned.
  levels->buildBoard = [accent = game.accent](GameObject* panel, const RecallTheBall::BoardTemplate& tmpl) {
    return RecallTheBall::BuildMirrorBoard(panel, tmpl, kBoardCentre, kBoardWidth, accent);
  };
  levels->RightAnim = [](GameObject* p) { return BuildMark(p, true); };
  levels->WrongAnim = [](GameObject* p) { return BuildMark(p, false); };

  levels->MirrorsHint = Hint(game.panel, "MirrorsHint", "Remember the mirrors!");
  levels->LightHint = Hint(game.panel, "LightHint", "Tap the light where the ball will leave the board.");
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
