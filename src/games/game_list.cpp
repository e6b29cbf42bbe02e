// The one list of games: one line per game, in category order and, inside a category, in the
// hub's built-in order. A new game adds its descriptor's line here.
#include "app/game_descriptor.h"
#include "games/ballsort/ball_sort_descriptor.h"
#include "games/coming_soon/coming_soon_games.h"
#include "games/drawline/draw_one_line_descriptor.h"
#include "games/hanoi/tower_of_hanoi_descriptor.h"
#include "games/training/dodirtwist/dodir_twist_descriptor.h"
#include "games/training/truefalse/true_false_descriptor.h"

namespace zv {

namespace {

const GameDescriptor* const kGames[] = {
    &coming_soon::kMemoryPathsGame,
    &coming_soon::kRemindMatrixGame,
    &coming_soon::kRecallBallGame,
    &coming_soon::kShapeJudgmentGame,
    &coming_soon::kQuickThinkingGame,
    &coming_soon::kCoffeeMakerGame,
    &kZozuravIvududaGame,
    &coming_soon::kOneGoSketchGame,
    &coming_soon::kSquidGame,
    &coming_soon::kFloatingColorsGame,
    &coming_soon::kJoinTheCirclesGame,
    &kHanoiTowerGame,
    &coming_soon::kWordSearchGame,
    &kDrawOneLineGame,
    &coming_soon::kNumberSequenceGame,
    &coming_soon::kPackUpGame,
    &coming_soon::kMatchUpGame,
    &coming_soon::kSpatialMatchUpGame,
    &coming_soon::kDodirFoodGame,
    &coming_soon::kRationalCarGame,
    &coming_soon::kPlaneDirectionGame,
    &coming_soon::kLaserBallsGame,
    &coming_soon::kColorHarmonyGame,
    &coming_soon::kIdenticalCardsGame,
    &coming_soon::kTwistHolesGame,
    &coming_soon::kSpaceShapesGame,
    &coming_soon::kBillingGame,
    &kDodirTwistGame,
    &coming_soon::kMCQGame,
    &kTrueFalseGame,
    &coming_soon::kInsectSmasherGame,
};

}  // namespace

std::span<const GameDescriptor* const> GameDescriptors() { return kGames; }

}  // namespace zv
