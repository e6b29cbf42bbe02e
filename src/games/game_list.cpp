// The one list of games: one line per game, in category order and, inside a category, in the
// hub's built-in order. A new game adds its descriptor's line here.
#include "app/game_descriptor.h"
#include "games/ballsort/ball_sort_descriptor.h"
#include "games/circles/circles_descriptor.h"
#include "games/coming_soon/coming_soon_games.h"
#include "games/drawline/draw_one_line_descriptor.h"
#include "games/flow/robotic_flow_descriptor.h"
#include "games/hanoi/tower_of_hanoi_descriptor.h"
#include "games/onegosketch/one_go_sketch_descriptor.h"
#include "games/squid/squid_descriptor.h"
#include "games/training/billing/billing_descriptor.h"
#include "games/training/coffeemaker/coffee_maker_descriptor.h"
#include "games/training/colorharmony/color_harmony_descriptor.h"
#include "games/training/dodirfood/dodir_food_descriptor.h"
#include "games/training/dodirtwist/dodir_twist_descriptor.h"
#include "games/training/identicalcards/identical_cards_descriptor.h"
#include "games/training/insectsmasher/insect_smasher_descriptor.h"
#include "games/training/laserballs/laser_balls_descriptor.h"
#include "games/training/matchup/match_up_descriptor.h"
#include "games/training/mcq/mcq_descriptor.h"
#include "games/training/memorypaths/memory_paths_descriptor.h"
#include "games/training/numbersequence/number_sequence_descriptor.h"
#include "games/training/packup/pack_up_descriptor.h"
#include "games/training/planedirection/plane_direction_descriptor.h"
#include "games/training/quickthinking/quick_thinking_descriptor.h"
#include "games/training/rationalcar/rational_car_descriptor.h"
#include "games/training/recallball/recall_ball_descriptor.h"
#include "games/training/remindmatrix/remind_matrix_descriptor.h"
#include "games/training/shapejudgement/shape_judgement_descriptor.h"
#include "games/training/spaceshapes/space_shapes_descriptor.h"
#include "games/training/truefalse/true_false_descriptor.h"
#include "games/training/twistholes/twist_holes_descriptor.h"
#include "games/wordsearch/word_search_descriptor.h"

namespace zv {

namespace {

// Holds pointers to descriptors that the included game headers declare, so a new entry needs its
// include above as well as its line. Only addresses are taken here and no descriptor is read, so
// the table does not depend on the order in which the descriptors are initialised. Line order is
// the order callers see, with &kMemoryPathsGame at index 0, and nothing here sorts or checks it,
// so moving a line moves the game and a repeated line lists the game twice.
const GameDescriptor* const kGames[] = {
    &kMemoryPathsGame,
    &kRemindMatrixGame,
    &kRecallTheBallGame,
    &kShapeJudgementGame,
    &kQuickThinkingGame,
    &kCoffeeMakerGame,
    &kZozuravIvududaGame,
    &kOneGoSketchGame,
    &kSquidGame,
    &kFloatingColorsGame,
    &kJoinTheCirclesGame,
    &kHanoiTowerGame,
    &kWordSearchGame,
    &kDrawOneLineGame,
    &kNumberSequenceGame,
    &kPackUpGame,
    &kMatchUpGame,
    &kSpatialMatchUpGame,
    &kDodirFoodGame,
    &kRationalCarGame,
    &kPlaneDirectionGame,
    &kLaserBallsGame,
    &kColorHarmonyGame,
    &kIdenticalCardsGame,
    &kTwistHolesGame,
    &kSpaceShapesGame,
    &kBillingGame,
    &kDodirTwistGame,
    &kMCQGame,
    &kTrueFalseGame,
    &kInsectSmasherGame,
};

}  // namespace

// The span takes its length from the array, so there is no separate count to update: 31 lines give
// a size of 31 and a last index of 30. It copies nothing and points at static storage, so a caller
// may keep it for the whole run.
std::span<const GameDescriptor* const> GameDescriptors() { return kGames; }

}  // namespace zv
