// The Tower of Hanoi template reports the screen fields it leaves empty under the game's name.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/tower_of_hanoi_game.h"
#include "platform/core/scene.h"
#include "support/wiring_guard.h"

namespace zv {
namespace {

using ::testing::Contains;
using ::testing::Not;

// A template that builds the menus controller with only its pause and level-complete panels.
GameObject* BuildMiswiredHanoi(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("TowerOfHanoi", parent);
  auto* menus = root->AddComponent<GameManager_TowerOfHanoi>();
  menus->PausePanel = scene.CreateObject("PausePanel", root);
  menus->LevelCompletePanel = scene.CreateObject("LevelCompletePanel", root);
  RequireHanoiWiring(*menus);
  return root;
}

TEST(HanoiWiring, AMiswiredTemplateNamesTheGameAndEachMissingField) {
  testing::CapturedWiringFailures failures;
  Scene scene;
  scene.Instantiate(Template(BuildMiswiredHanoi), scene.Root());
  EXPECT_THAT(failures.messages, Contains("TowerOfHanoi: required \"MainMenuPanel\" is missing"));
  EXPECT_THAT(failures.messages, Contains("TowerOfHanoi: required \"yesButton\" is missing"));
  EXPECT_THAT(failures.messages, Not(Contains("TowerOfHanoi: required \"PausePanel\" is missing")));
}

TEST(HanoiWiring, TheRealTemplateIsComplete) {
  testing::CapturedWiringFailures failures;
  Scene scene;
  scene.Instantiate(Template(BuildTowerOfHanoiGame), scene.Root());
  EXPECT_THAT(failures.messages, ::testing::IsEmpty());
}

}  // namespace
}  // namespace zv
