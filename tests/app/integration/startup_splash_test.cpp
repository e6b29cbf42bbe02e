// The start-up splash lies behind the hub for its first 10 s; a game opened in that time must not
// show it over the game's own world (a puzzle's board may have its own camera and no backdrop).
#include <gtest/gtest.h>

#include "app/game_descriptor.h"
#include "support/full_app.h"

namespace zv {
namespace {

bool SplashShown(testing::FullApp& app) {
  const Ref<GameObject>& splash = app.Hub().startupSplash;
  EXPECT_TRUE(splash);
  return splash && splash->ActiveInHierarchy();
}

TEST(StartupSplash, HidesItselfAfterTenSeconds) {
  testing::FullApp app;
  EXPECT_TRUE(SplashShown(app));
  app.Seconds(8.5f);
  EXPECT_TRUE(SplashShown(app));
  app.Seconds(1.0f);
  EXPECT_FALSE(SplashShown(app));
}

TEST(StartupSplash, AGameOpenedBeforeThenHidesIt) {
  testing::FullApp app;
  const GameDescriptor* puzzle = nullptr;
  for (const GameDescriptor* game : GameDescriptors())
    if (!puzzle && game->build && game->card.currentGame == 0) puzzle = game;
  ASSERT_NE(puzzle, nullptr);
  app.Hub().SelectGameFromResource(puzzle->card.resource);
  app.Frames(2);
  ASSERT_TRUE(app.Hub().currentGame);
  EXPECT_FALSE(SplashShown(app));
}

}  // namespace
}  // namespace zv
