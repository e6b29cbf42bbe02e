// The whole app with ball sort open on a tiny level set written for the test: every level is two
// holders, [0, 0, 0] and [0], solved by one move. Helpers open the game, read its screens and
// solve the level on the board.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "games/ballsort/rules/level_data.h"
#include "platform/services/settings_store.h"
#include "support/full_app.h"
#include "support/temp_dir.h"

namespace zv::zuballsort {
class LevelsPanel;
class LevelTileUI;
class LevelManager;
}  // namespace zv::zuballsort

namespace zv::testing {

class BallSortFlow : public ::testing::Test {
 protected:
  static constexpr int kLevels = 13;
  static constexpr const char* kGame = "ZozuravIvududa";

  void SetUp() override;
  void TearDown() override;

  // Writes `json` as the level file of `mode` (a mode without a file is refused).
  void WriteLevelFile(zuballsort::GameMode mode, const std::string& json);
  // The file of `count` one-move levels; level `emptyNo` (if any) has no holders.
  static std::string OneMoveLevels(int count, int emptyNo = 0);

  // Builds the app (`before` writes stored progress first), opens ball sort and shows its menu.
  void Open(const std::function<void(ISettingsStore&)>& before = {});
  // Marks levels 1 .. `completed` completed and opens level completed + 1; LastLevelPlayed =
  // `last` (completed + 1 when 0).
  static std::function<void(ISettingsStore&)> Progress(int completed, int last = 0);

  // Taps a play button and waits out the loading display.
  bool Start(const std::string& path);
  // The board's level number, 0 without a board.
  int PlayingLevel() const;
  // Moves the single ball onto the three and lets the solved sequence show the panel.
  void SolveAndShowPanel();
  bool Shown(const std::string& path) const;
  zuballsort::LevelTileUI& Tile(int no) const;
  void ClickTile(int no);

  testsupport::TempDir tempDir;  // private to this process, so parallel suites never share it
  std::filesystem::path dir = tempDir.Path();
  std::unique_ptr<FullApp> app;
};

}  // namespace zv::testing
