// The list of game descriptors: no two games share a value, name, stored-key prefix, panel or
// resource; every built game's descriptor is complete, and exactly the built games register a
// template.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/current_game.h"
#include "app/game_descriptor.h"
#include "games/register_games.h"
#include "platform/core/resources.h"

namespace zv {
namespace {

bool Filled(const char* text) { return text && *text; }

TEST(GameDescriptors, NoTwoGamesShareAValueKeyResourcePanelOrRow) {
  std::set<int> values, rows;
  std::set<std::string> keys, resources, panels, storedPrefixes;
  for (const GameDescriptor* game : GameDescriptors()) {
    SCOPED_TRACE(game->card.key);
    ASSERT_TRUE(Filled(game->card.key));
    EXPECT_TRUE(keys.insert(game->card.key).second) << "card and remote key";
    ASSERT_TRUE(Filled(game->card.resource));
    EXPECT_TRUE(resources.insert(game->card.resource).second);
    if (game->tableRow != kNoTableRow) {
      EXPECT_TRUE(rows.insert(game->tableRow).second) << "table row " << game->tableRow;
    }
    const int value = game->card.currentGame;
    if (value == 0) continue;
    EXPECT_TRUE(values.insert(value).second) << "CurrentGame " << value;
    EXPECT_TRUE(storedPrefixes.insert(CurrentGameName(value)).second);
    ASSERT_TRUE(Filled(game->howToPlayPanel));
    EXPECT_TRUE(panels.insert(game->howToPlayPanel).second);
  }
  EXPECT_EQ(static_cast<int>(values.size()), kTrainingGameCount) << "every training game has one descriptor";
}

TEST(GameDescriptors, EveryTrainingGameNamesItsValueAndExplainsItself) {
  for (const GameDescriptor* game : GameDescriptors()) {
    SCOPED_TRACE(game->card.key);
    EXPECT_TRUE(Filled(game->card.title));
    EXPECT_TRUE(Filled(game->card.emoji));
    if (game->card.currentGame == 0) continue;
    EXPECT_EQ(CurrentGameName(game->card.currentGame), game->card.resource)
        << "a training game's resource is its CurrentGame name";
    EXPECT_TRUE(Filled(game->howToPlay[0]) && Filled(game->howToPlay[1])) << "two lines at least";
    EXPECT_NE(game->illustrate, nullptr);
  }
}

TEST(GameDescriptors, BuiltGamesAreCompleteAndAreTheOnlyOnesRegistered) {
  RegisterGames();
  for (const GameDescriptor* game : GameDescriptors()) {
    SCOPED_TRACE(game->card.key);
    EXPECT_EQ(Resources::Load(game->card.resource) != nullptr, game->build != nullptr);
    if (!game->build) continue;
    // The configuration's lists name every game but Zadod Evozo and Coffee Maker, which keep
    // their built-in places.
    if (std::string_view(game->card.key) != "TwistHoles" && std::string_view(game->card.key) != "CoffeeMaker") {
      EXPECT_NE(game->remoteKey, RemoteKey::None) << "a built game is placed by the configuration";
    }
    if (game->rebuildStart) {
      EXPECT_EQ(game->card.currentGame, 0) << "only a resource game is rebuilt by the hub";
    }
    if (game->card.currentGame == 0) continue;
    // Rada Raz Evez keeps its own level progress and plays no round of the framework.
    if (game->card.currentGame == static_cast<int>(CurrentGame::DrawOneLine)) continue;
    EXPECT_NE(game->keyScheme, KeyScheme::None);
    // Rediduva Zeri's and Coffee Maker's levels start, restart and end as level objects: no row
    // in the tables.
    if (game->card.currentGame == static_cast<int>(CurrentGame::RationalCar) ||
        game->card.currentGame == static_cast<int>(CurrentGame::CoffeeMaker))
      continue;
    EXPECT_NE(game->tableRow, kNoTableRow);
  }
}

}  // namespace
}  // namespace zv
