#include "games/training/identicalcards/identical_cards_game.h"

#include <iterator>

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/identicalcards/card_board_view.h"
#include "games/training/identicalcards/level_manager.h"
#include "hub/level_selection.h"

namespace zv {

namespace {

constexpr const char* kKey = "IdenticalCards";
// The play area below the HUD: boards fit this box, centred a little below the middle.
constexpr Vec2 kBoardCentre{0, -110};
constexpr Vec2 kBoardArea{980, 1300};
// The pictures of the faces; a board uses the first ones (more than its pairs).
const char* const kPictures[] = {"🍎", "🐟", "🌸", "🍋", "🐢", "🚗", "⭐", "🎈", "🍇",
                                 "🐝", "🌵", "🍩", "🦊", "⚽", "🎲", "🍄", "🐙"};

}  // namespace

GameObject* BuildIdenticalCardsGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = kKey,
                                             .gameName = static_cast<int>(CurrentGame::IdenticalCards),
                                             .category = theme::kFocus,
                                             .controllerName = "IdenticalCardsManager",
                                             .tagline = "Find the pairs of equal pictures!",
                                             .statLabel = "Fewest card turns"});
  auto* manager = game.controller->AddComponent<IdenticalCards::LevelManager>();
  manager->GameplayPanel = game.panel;
  manager->Levels = IdenticalCards::Boards();
  manager->pictures.assign(std::begin(kPictures), std::end(kPictures));
  manager->buildBoard = IdenticalCards::BuildCardBoard;
  manager->boardCentre = kBoardCentre;
  manager->boardArea = kBoardArea;
  manager->accent = game.accent;
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(kKey, *game.selection);
  return game.root;
}

}  // namespace zv
