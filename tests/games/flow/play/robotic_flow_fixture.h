// The whole app with Vozezod Adoz opened from the hub, and drags on its board through the real
// pointer input (cell centres as the board's camera shows them).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "games/flow/game_manager_robotic_flow.h"
#include "games/flow/level_board_robotic_flow.h"
#include "games/flow/robotic_flow_levels.h"
#include "platform/input/input.h"
#include "platform/services/fakes.h"
#include "support/full_app.h"
#include "support/temp_dir.h"

namespace zv::ZuRoboticFlow {

// Levels 1..done completed and level done + 1 unlocked and current.
inline auto FlowProgress(int done) {
  return [done](ISettingsStore& s) {
    for (int n = 1; n <= done + 1; ++n) s.SetString("rfLevel_" + std::to_string(n), "Unlocked");
    for (int n = 1; n <= done; ++n) s.SetString("rfLevel_Completed" + std::to_string(n), "Yes");
    if (done > 0) s.SetInt("rfCurrentLevel", done + 1);
  };
}

class RoboticFlowApp : public ::testing::Test {
 protected:
  ~RoboticFlowApp() override { UseLevelFile({}); }

  // Opens the sub-app with `done` levels completed, reading `levelFile` when given.
  void Open(int done = 0, const std::string& levelFile = "") {
    if (!levelFile.empty()) {
      dir_ = std::make_unique<zv::testsupport::TempDir>();
      const std::filesystem::path path = *dir_ / "levels.json";
      zv::testsupport::WriteFile(path, levelFile);
      UseLevelFile(path);
    } else {
      UseLevelFile({});
    }
    app = std::make_unique<zv::testing::FullApp>(FlowProgress(done));
    app->Hub().SelectGameFromResource("RoboticFlow");
    app->Frames(3);
    manager = GameManager_RoboticFlow::Instance.Get();
    ASSERT_NE(manager, nullptr);
    if (GameObject* rate = app->Hub().RatePanel.Get()) rate->SetActive(false);
  }

  void Play() {
    manager->StartLevel();
    app->Frames(3);
  }
  LevelBoard_RoboticFlow& Board() const { return *manager->Board(); }
  const ZuRoboticFlow::Board& Rules() const { return *Board().board; }
  int At(int row, int column) const { return Rules().GetLevel().Index(row, column); }

  Vec2 Screen(int cell) const { return Board().camera->WorldToScreen(Board().CellPosition(cell).xy()); }
  // Presses the first cell, moves through the others one frame apart and releases.
  void Drag(const std::vector<int>& cells) {
    Input& input = Input::Of(app->scene);
    input.PointerDown(0, Screen(cells.front()));
    app->Frames(1);
    for (std::size_t i = 1; i < cells.size(); ++i) {
      input.PointerMove(0, Screen(cells[i]));
      app->Frames(1);
    }
    input.PointerUp(0, Screen(cells.back()));
    app->Frames(1);
  }
  // Draws every path of the level's own solution.
  void Solve() {
    for (const std::vector<int>& path : Rules().GetLevel().paths) Drag(path);
  }
  bool Shown(const Ref<GameObject>& o) const { return o && o->ActiveInHierarchy(); }
  std::string Pref(const std::string& key) const { return app->Settings().GetString(key); }
  int CurrentLevel() const { return app->Settings().GetInt("rfCurrentLevel"); }
  bool Logged(ProgressionStatus status, const std::string& text) const {
    for (const AnalyticsEntry& e : app->Fakes().analytics->entries)
      if (e.kind == AnalyticsKind::Progression && e.status == status && e.text == text) return true;
    return false;
  }

  std::unique_ptr<zv::testsupport::TempDir> dir_;
  std::unique_ptr<zv::testing::FullApp> app;
  GameManager_RoboticFlow* manager = nullptr;
};

}  // namespace zv::ZuRoboticFlow
