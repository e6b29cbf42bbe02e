#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "support/app_test_scene.h"

namespace zv::zuballsort {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEasyLevels =
    "{\"levels\": [\n"
    "{\"no\": 1, \"map\": [{\"values\": [0,1]}, {\"values\": [1,0]}, {\"values\": []}]},\n"
    "{\"no\": 2, \"map\": [{\"values\": [2]}, {\"values\": [2,2]}]},\n"
    "{\"no\": 3, \"map\": [{\"values\": [0]}]}\n"
    "]}\n";
constexpr const char* kNormalLevels = "{\"levels\": [{\"no\": 1, \"map\": [{\"values\": []}, {\"values\": []}]}]}";
constexpr const char* kHardLevels = "{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [0, 1]}, {\"values\": [1, 0]}]}]}";
constexpr const char* kRefusedLevels = "{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [0, 0, 0, 0, 0]}]}]}";

// A hub whose current game is a ball sort root object named "BallSortRoot", and a level folder
// with Easy (3 levels), Normal (1 level of empty holders) and Hard (1 level).
class BallSortStore : public ::testing::Test {
 protected:
  BallSortStore() {
    app.scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    GameObject* hubRoot = app.scene.CreateObject("mainmenu", app.canvas);
    hub = hubRoot->AddComponent<GameManager>();
    hub->MainMenu = app.scene.CreateObject("MainMenu", hubRoot);
    hub->gameHolder = app.scene.CreateObject("GameHolder", hubRoot);
    app.Frames(1);
    dir = fs::temp_directory_path() / ("zorvex-ballsort-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    Write("Easy.json", kEasyLevels);
    Write("Normal.json", kNormalLevels);
    Write("Hard.json", kHardLevels);
    ResourceManager::SetLevelDir(dir);
  }
  ~BallSortStore() override {
    ResourceManager::SetLevelDir({});
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  void Write(const char* name, const char* text) { std::ofstream(dir / name) << text; }

  // Creates the ball sort root object as the hub does; its component opens level 1.
  void OpenBallSort() {
    GameObject* root = app.scene.CreateObject("BallSortRoot", hub->gameHolder.Get());
    hub->currentGame = root;
    root->AddComponent<ZozuravIvududa>();
    app.Frames(1);
  }

  int Key(const std::string& key) { return app.Settings().GetInt(key, -1); }

  testing::AppTestScene app;
  GameManager* hub = nullptr;
  fs::path dir;
};

TEST_F(BallSortStore, LevelsByNumberWithEmptyLevelOutOfRange) {
  const std::vector<Level>& easy = ResourceManager::GetLevels(GameMode::Easy);
  ASSERT_EQ(easy.size(), 3u);
  EXPECT_EQ(ResourceManager::GetLevels(GameMode::Hard).size(), 1u);
  EXPECT_EQ(ResourceManager::LoadError(), "");
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy, 2).map.at(1).values, (std::vector<int>{2, 2}));
  for (int no : {0, -1, 4}) {
    const Level empty = ResourceManager::GetLevel(GameMode::Easy, no);
    EXPECT_EQ(empty.no, 0) << no;
    EXPECT_TRUE(empty.map.empty()) << no;
  }
  EXPECT_TRUE(ResourceManager::HasLevel(GameMode::Easy, 3));
  EXPECT_FALSE(ResourceManager::HasLevel(GameMode::Easy, 4));
  // Holders whose values are all empty.
  const Level normal = ResourceManager::GetLevel(GameMode::Normal, 1);
  ASSERT_EQ(normal.map.size(), 2u);
  EXPECT_TRUE(normal.map[0].values.empty() && normal.map[1].values.empty());
}

TEST_F(BallSortStore, RefusedAndMissingFilesAreLoggedAndLeaveOnlyTheirModeEmpty) {
  fs::remove(dir / "Normal.json");
  Write("Hard.json", kRefusedLevels);
  ResourceManager::SetLevelDir(dir);
  ::testing::internal::CaptureStderr();
  ResourceManager::InitLevels();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Hard.json refused: level 1: holder 1 has 5 balls"), std::string::npos) << log;
  EXPECT_NE(log.find("Normal.json refused: missing"), std::string::npos) << log;
  EXPECT_NE(ResourceManager::LoadError().find("Hard.json"), std::string::npos);
  EXPECT_NE(ResourceManager::LoadError().find("Normal.json"), std::string::npos);
  EXPECT_TRUE(ResourceManager::GetLevels(GameMode::Hard).empty());
  EXPECT_TRUE(ResourceManager::GetLevels(GameMode::Normal).empty());
  EXPECT_FALSE(ResourceManager::HasLevel(GameMode::Hard, 1));
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Hard).no, 0);
  EXPECT_EQ(ResourceManager::GetLevels(GameMode::Easy).size(), 3u);
}

TEST_F(BallSortStore, FreshInstallOpensOnlyLevelOne) {
  EXPECT_TRUE(ResourceManager::IsLevelLocked(GameMode::Easy, 1));
  OpenBallSort();
  EXPECT_EQ(Key("BallSortRoot1"), 1);
  EXPECT_FALSE(ResourceManager::IsLevelLocked(GameMode::Easy, 1));
  EXPECT_FALSE(ResourceManager::IsLevelLocked(GameMode::Hard, 1));  // the mode is not part of the key
  EXPECT_TRUE(ResourceManager::IsLevelLocked(GameMode::Easy, 2));
  EXPECT_EQ(ResourceManager::GetCompletedLevel(GameMode::Easy), 0);
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 1);
}

TEST_F(BallSortStore, CompleteLevelOpensTheNextAndRecordsOnlyProgress) {
  OpenBallSort();
  ResourceManager::CompleteLevel(GameMode::Easy, 1);
  EXPECT_EQ(Key("BallSortRoot1completed"), 1);
  EXPECT_EQ(Key("BallSortRoot2"), 1);
  EXPECT_EQ(Key("Easy_Level_Complete"), 1);
  EXPECT_EQ(Key("Normal_Level_Complete"), -1);
  EXPECT_FALSE(ResourceManager::IsLevelLocked(GameMode::Easy, 2));
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 2);

  ResourceManager::CompleteLevel(GameMode::Easy, 2);
  ResourceManager::CompleteLevel(GameMode::Easy, 1);  // a replay does not move the record back
  EXPECT_EQ(ResourceManager::GetCompletedLevel(GameMode::Easy), 2);

  ResourceManager::CompleteLevel(GameMode::Easy, 3);  // the last level
  EXPECT_EQ(ResourceManager::GetCompletedLevel(GameMode::Easy), 3);
  EXPECT_EQ(Key("BallSortRoot4"), 1);
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 0);
}

TEST(BallSortStoreShipped, LoadsEveryModeFromTheAssetFolder) {
  ResourceManager::SetLevelDir({});
  for (GameMode mode : kGameModes) EXPECT_GE(ResourceManager::GetLevels(mode).size(), 200u) << GameModeName(mode);
  EXPECT_EQ(ResourceManager::LoadError(), "");
}

}  // namespace
}  // namespace zv::zuballsort
