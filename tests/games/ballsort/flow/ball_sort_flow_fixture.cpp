/*
 * Runs the full app for the ball sort flow tests on small level files that one move solves. SetUp
 * writes the files but starts no app, so a test calls Open, usually with settings from Progress,
 * before the helpers that tap, solve or look things up. The level folder and the restart flag are
 * static and outlive the app, so they are set again around each test.
 */
#include "ball_sort_flow_fixture.h"

#include <fstream>

#include "app/game_manager.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/holder.h"
#include "games/ballsort/level_manager.h"
#include "games/ballsort/level_tile_ui.h"
#include "games/ballsort/levels_panel.h"
#include "games/ballsort/resource_manager.h"
#include "platform/ui/button.h"

namespace zv::testing {

void BallSortFlow::SetUp() {
  for (zuballsort::GameMode mode : zuballsort::kGameModes) WriteLevelFile(mode, OneMoveLevels(kLevels));
  zuballsort::ResourceManager::SetLevelDir(dir);
  GameManager::IsBallSortRestart = false;
}

void BallSortFlow::TearDown() {
  // The app goes first, so it is gone before the level folder changes under it.
  app.reset();
  zuballsort::ResourceManager::SetLevelDir({});
}

void BallSortFlow::WriteLevelFile(zuballsort::GameMode mode, const std::string& json) {
  std::ofstream(dir / (std::string(zuballsort::GameModeName(mode)) + ".json")) << json;
  zuballsort::ResourceManager::SetLevelDir(dir);  // read again
}

// Three equal balls and a fourth alone: moving the single ball over solves the level. Level
// emptyNo gets no holders at all.
std::string BallSortFlow::OneMoveLevels(int count, int emptyNo) {
  std::string json = "{\"levels\": [";
  for (int no = 1; no <= count; ++no) {
    if (no > 1) json += ", ";
    const char* map = no == emptyNo ? "[]" : "[{\"values\": [0, 0, 0]}, {\"values\": [0]}]";
    json += "{\"no\": " + std::to_string(no) + ", \"map\": " + map + "}";
  }
  return json + "]}";
}

void BallSortFlow::Open(const std::function<void(ISettingsStore&)>& before) {
  // Ends the old app before the new one is built; the assignment alone would have both alive for a
  // moment.
  app.reset();
  app = std::make_unique<FullApp>([&](ISettingsStore& settings) {
    settings.SetInt("IsFirstTime", 0);  // no tutorial panel over the board
    // Runs last, so a test can override the tutorial setting above.
    if (before) before(settings);
  });
  app->Hub().SelectGameFromResource("ZozuravIvududa");
  app->Frames(3);
}

// Progress(2, 0) marks levels 1 and 2 opened and completed, opens level 3, and sets both the last
// played level and the unlocked total to 3. Values are captured by copy because the function runs
// later, in Open.
std::function<void(ISettingsStore&)> BallSortFlow::Progress(int completed, int last) {
  return [=](ISettingsStore& settings) {
    for (int no = 1; no <= completed; ++no) {
      settings.SetInt(std::string(kGame) + std::to_string(no), 1);
      settings.SetInt(std::string(kGame) + std::to_string(no) + "completed", 1);
    }
    settings.SetInt(std::string(kGame) + std::to_string(completed + 1), 1);
    settings.SetInt("LastLevelPlayed", last > 0 ? last : completed + 1);
    settings.SetInt("TotalLevelsUnlocked", completed + 1);
  };
}

bool BallSortFlow::Start(const std::string& path) {
  if (!app->Tap(path)) return false;
  app->Seconds(0.5f);
  return true;
}

int BallSortFlow::PlayingLevel() const {
  const zuballsort::LevelManager* board = zuballsort::LevelManager::Instance.Get();
  // 0 stands for no board or a hidden one.
  return board && board->IsActiveAndEnabled() ? board->Level.no : 0;
}

void BallSortFlow::SolveAndShowPanel() {
  zuballsort::LevelManager* board = zuballsort::LevelManager::Instance.Get();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->Holders().size(), 2u);
  // Lifts the single ball from the second holder, then drops it on the three in the first.
  board->OnClickHolder(*board->Holders()[1]);
  board->OnClickHolder(*board->Holders()[0]);
  app->Seconds(1.5f);  // win effect after 0.2 s, the panel 0.5 s later, its pop-in
}

bool BallSortFlow::Shown(const std::string& path) const {
  GameObject* object = app->Find(path);
  // An object under a hidden parent counts as not shown, even if it is active itself.
  return object && object->ActiveInHierarchy();
}

zuballsort::LevelTileUI& BallSortFlow::Tile(int no) const {
  zuballsort::LevelTileUI* tile = zuballsort::LevelsPanel::ins->Tile(no);
  EXPECT_NE(tile, nullptr) << "tile " << no;
  return *tile;
}

void BallSortFlow::ClickTile(int no) {
  if (!Shown("//LevelsSheet")) app->Tap("//btnLevels");
  Tile(no).GetComponent<Button>()->Click();
  app->Frames(1);
}

}  // namespace zv::testing
