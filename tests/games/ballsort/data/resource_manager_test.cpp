/*
 * Runs the static ResourceManager on JSON level files in a temporary folder and checks the
 * progress keys it leaves in the settings. The fixture writes a file for each mode and then points
 * the manager at the folder; a test that changes a file must call SetLevelDir again so the levels
 * are read anew. Progress keys start with the name of the hub's current game object, so tests that
 * complete levels open ball sort first. The level folder is static state that outlives a test,
 * which is why the fixture resets it at the end.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

// Three levels, so 4 is the first number out of range. Level 2 has a second holder unlike the
// others, which shows that a lookup found the right level.
constexpr const char* kEasyLevels =
    "{\"levels\": [\n"
    "{\"no\": 1, \"map\": [{\"values\": [0,1]}, {\"values\": [1,0]}, {\"values\": []}]},\n"
    "{\"no\": 2, \"map\": [{\"values\": [2]}, {\"values\": [2,2]}]},\n"
    "{\"no\": 3, \"map\": [{\"values\": [0]}]}\n"
    "]}\n";
// Two holders without balls: they must come through loading as holders with empty values, not be
// dropped.
constexpr const char* kNormalLevels = "{\"levels\": [{\"no\": 1, \"map\": [{\"values\": []}, {\"values\": []}]}]}";
constexpr const char* kHardLevels = "{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [0, 1]}, {\"values\": [1, 0]}]}]}";
// Five balls in one holder is one more than the loader takes, and the whole file is refused for
// it.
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
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("zorvex-ballsort-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    Write("Easy.json", kEasyLevels);
    Write("Normal.json", kNormalLevels);
    Write("Hard.json", kHardLevels);
    ResourceManager::SetLevelDir(dir);
  }
  // The folder is reset before it is deleted, so the manager is not left pointing at a missing
  // one. The error_code overload reports a failed delete without throwing a filesystem error out
  // of the destructor.
  ~BallSortStore() override {
    ResourceManager::SetLevelDir({});
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Replaces the file's content. The temporary stream closes at the end of the statement, so the
  // text is on disk when this returns.
  void Write(const char* name, const char* text) { std::ofstream(dir / name) << text; }

  // Creates the ball sort root object as the hub does; its component opens level 1.
  void OpenBallSort() {
    GameObject* root = app.scene.CreateObject("BallSortRoot", hub->gameHolder.Get());
    // Set before the component is added, so the component already finds its object as the hub's
    // current game.
    hub->currentGame = root;
    root->AddComponent<ZozuravIvududa>();
    app.Frames(1);
  }

  // Returns -1 for a key that was never written, which tells it apart from a stored 0.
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
  // Just below the first number, negative, and one past the last of three. Each gives a level with
  // number 0 and no holders instead of an error.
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
  // The same path again, but the call makes the manager drop what it has read and load the changed
  // files.
  ResourceManager::SetLevelDir(dir);
  ::testing::internal::CaptureStderr();
  // The capture starts after SetLevelDir, so the log lines looked for below have to come from this
  // call.
  ResourceManager::InitLevels();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Hard.json refused: level 1: holder 1 has 5 balls"), std::string::npos) << log;
  EXPECT_NE(log.find("Normal.json refused: missing"), std::string::npos) << log;
  EXPECT_NE(ResourceManager::LoadError().find("Hard.json"), std::string::npos);
  EXPECT_NE(ResourceManager::LoadError().find("Normal.json"), std::string::npos);
  EXPECT_TRUE(ResourceManager::GetLevels(GameMode::Hard).empty());
  EXPECT_TRUE(ResourceManager::GetLevels(GameMode::Normal).empty());
  EXPECT_FALSE(ResourceManager::HasLevel(GameMode::Hard, 1));
  // Without a number the level after the last completed one is asked for; a mode with no levels
  // gives the empty level.
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Hard).no, 0);
  EXPECT_EQ(ResourceManager::GetLevels(GameMode::Easy).size(), 3u);
}

// Hostile level files: each is refused with one short log line, the other modes keep their levels
// and ball sort opens and plays.
TEST_F(BallSortStore, HostileLevelFilesAreRefusedWithOneLineAndBallSortOpens) {
  // Wraps a holder list in an otherwise valid level 1, so the refusal comes from the part under
  // test.
  const auto level = [](const std::string& map) { return "{\"levels\": [{\"no\": 1, \"map\": [" + map + "]}]}"; };
  std::string holders, balls, levels;
  for (int i = 0; i < 20000; ++i) holders += i ? ", {\"values\": []}" : "{\"values\": []}";
  for (int i = 0; i < 100000; ++i) balls += i ? ",0" : "0";
  for (int i = 1; i <= 6000; ++i) levels += (i > 1 ? ", " : "") + ("{\"no\": " + std::to_string(i) + ", \"map\": []}");
  // The file is made by a function because a FIFO and a device link cannot be written as text.
  struct Hostile {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  // The content is captured by value, since the returned function runs later, in the loop.
  const auto text = [](std::string content) { return [content](const fs::path& p) { std::ofstream(p) << content; }; };
  // Each file must fail for its own reason. The nested ball has 50 extra brackets inside 6 outer
  // levels, 56 in all, so it passes the depth limit of 64 and reaches the ball check. In the UTF-8
  // case the literal is split so that the "e" is not read as part of the hex escape.
  const Hostile cases[] = {
      {"deep nesting", text(level("{\"values\": " + std::string(65000, '[') + std::string(65000, ']') + "}")), "nested deeper than 64"},
      {"nested ball", text(level("{\"values\": [" + std::string(50, '[') + "1" + std::string(50, ']') + "]}")),
       "ball an array of 1 values is not a group id"},
      {"20000 holders", text(level(holders)), "20000 holders, more than 16"},
      {"100000 balls", text(level("{\"values\": [" + balls + "]}")), "has 100000 balls"},
      {"6000 levels", text("{\"levels\": [" + levels + "]}"), "6000 levels, more than 5000"},
      {"huge file", text(std::string(5 << 20, ' ') + "{}"), "larger than"},
      {"invalid UTF-8", text("{\"lev\xc3\x28" "els\": []}"), "not JSON"},
      {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
  };
  for (const Hostile& c : cases) {
    // mkfifo and create_symlink fail on a name that exists, so the previous file has to go first.
    fs::remove(dir / "Hard.json");
    c.make(dir / "Hard.json");
    ResourceManager::SetLevelDir(dir);
    ::testing::internal::CaptureStderr();
    ResourceManager::InitLevels();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Hard.json refused: "), std::string::npos) << c.name << ": " << log;
    EXPECT_NE(log.find(c.reason), std::string::npos) << c.name << ": " << log;
    // One line for the whole file, even with 100000 bad balls; the length limit below keeps file
    // content from flooding the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.name << ": " << log;
    EXPECT_LT(log.size(), 400u) << c.name;
    EXPECT_TRUE(ResourceManager::GetLevels(GameMode::Hard).empty()) << c.name;
    EXPECT_EQ(ResourceManager::GetLevels(GameMode::Easy).size(), 3u) << c.name;
  }
  // Hard.json is still the device link from the last case when ball sort opens.
  OpenBallSort();
  app.Frames(30);
  EXPECT_EQ(Key("BallSortRoot1"), 1) << "ball sort opened";
}

TEST_F(BallSortStore, FreshInstallOpensOnlyLevelOne) {
  // Level 1 counts as locked too until its key is written, which happens when ball sort opens.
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
  // The completed record is kept per mode, while the keys that open levels are shared by the
  // modes.
  EXPECT_EQ(Key("Normal_Level_Complete"), -1);
  EXPECT_FALSE(ResourceManager::IsLevelLocked(GameMode::Easy, 2));
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 2);

  ResourceManager::CompleteLevel(GameMode::Easy, 2);
  // The record keeps the highest number: 2, then 1, stays 2.
  ResourceManager::CompleteLevel(GameMode::Easy, 1);  // a replay does not move the record back
  EXPECT_EQ(ResourceManager::GetCompletedLevel(GameMode::Easy), 2);

  ResourceManager::CompleteLevel(GameMode::Easy, 3);  // the last level
  EXPECT_EQ(ResourceManager::GetCompletedLevel(GameMode::Easy), 3);
  // The next key is written even after the last level. The next level would be 3 + 1 = 4, which
  // does not exist, so the empty level comes back.
  EXPECT_EQ(Key("BallSortRoot4"), 1);
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 0);
}

// Does without the fixture: an empty folder path selects the shipped levels. The count is a lower
// bound, so levels can be added without changing the test.
TEST(BallSortStoreShipped, LoadsEveryModeFromTheAssetFolder) {
  ResourceManager::SetLevelDir({});
  for (GameMode mode : kGameModes) EXPECT_GE(ResourceManager::GetLevels(mode).size(), 200u) << GameModeName(mode);
  EXPECT_EQ(ResourceManager::LoadError(), "");
}

}  // namespace
}  // namespace zv::zuballsort
