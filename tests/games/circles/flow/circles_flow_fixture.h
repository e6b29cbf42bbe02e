// Vuva zav Everara opened from the hub of the whole app, with the pieces its tests look at and a
// finger that draws on the board through the input handler.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/circles/circles_screens.h"
#include "games/circles/level_manager.h"
#include "games/circles/node_info.h"
#include "games/circles/stored_values_manager.h"
#include "platform/services/settings_store.h"
#include "support/full_app.h"

namespace zv::circles {

class CirclesFlow : public ::testing::Test {
 protected:
  // Levels 1..done solved (as the game stores them), before the app starts.
  static std::function<void(ISettingsStore&)> Solved(int done) {
    return [done](ISettingsStore& s) {
      for (int i = 0; i < done; ++i) {
        s.SetString(CompletedKey(i), kTrue);
        s.SetString(UnlockedKey(i + 1), kTrue);
      }
      if (done > 0) {
        s.SetInt(kLevelKey, done + 1);
        s.SetInt(kLastCompletedKey, done);
      }
    };
  }

  void Open(const std::function<void(ISettingsStore&)>& before = [](ISettingsStore&) {}) {
    app = std::make_unique<testing::FullApp>(before);
    app->Hub().SelectGameFromResource("JoinTheCircles");
    app->Frames(3);
    root = app->Hub().currentGame.Get();
    ASSERT_NE(root, nullptr);
    if (GameObject* rate = app->Hub().RatePanel.Get()) rate->SetActive(false);
    ui = root->GetComponent<UI_Manager_JoinCircles>();
    gameplay = root->GetComponent<GameplayManager_JoinCircles>();
    pause = root->GetComponent<PauseScreenManager>();
    levels = root->GetComponent<LevelManager_JoinCircles>();
    hubs = ui->hubs;
    menu = ui->mainScreen->GetComponent<MainScreenManager>();
    board = levels->levelGenerated.Get();
    input = board->Object().GetComponent<Input_Handler>();
    lines = board->Object().GetComponent<LineRendererManager>();
  }

  void Start() {
    menu->StartGame();
    app->Seconds(0.8f);  // the nodes have popped in
  }
  Node_Info* Node(int cell) const { return board->nodes.at(static_cast<std::size_t>(cell)).Get(); }
  // Presses on the first cell, holds over each cell one frame, and lifts the finger when asked.
  void Drag(const std::vector<int>& cells, bool lift = true) {
    for (std::size_t i = 0; i < cells.size(); ++i) input->Step(i == 0, true, false, 1, Node(cells[i])->Centre());
    if (lift) input->Step(false, false, true, 0, Node(cells.back())->Centre());
  }
  void HoldStill(int cell) { input->Step(false, true, false, 1, Node(cell)->Centre()); }
  // Every node marked visited, as a full path leaves them, and the completion check.
  void SolveBuiltLevel() {
    for (Node_Info* n : board->Nodes()) n->visited = !n->red;
    gameplay->LevelCompleted();
    app->Seconds(0.3f);
  }
  bool Shown(const Ref<GameObject>& o) const { return o && o->ActiveInHierarchy(); }
  std::string Pref(const std::string& key) const { return app->Settings().GetString(key); }
  int Int(const std::string& key) const { return app->Settings().GetInt(key); }
  Store_LevelSelection_Values& Button(int level) const { return *menu->levels.at(static_cast<std::size_t>(level - 1)); }
  bool ShowsOnly(int level, LevelMark mark) const {
    for (int m = 0; m < kLevelMarkCount; ++m)
      if (Button(level).MarkShown(static_cast<LevelMark>(m)) != (static_cast<LevelMark>(m) == mark)) return false;
    return true;
  }

  std::unique_ptr<testing::FullApp> app;
  GameObject* root = nullptr;
  CirclesHubs hubs;
  UI_Manager_JoinCircles* ui = nullptr;
  GameplayManager_JoinCircles* gameplay = nullptr;
  PauseScreenManager* pause = nullptr;
  LevelManager_JoinCircles* levels = nullptr;
  MainScreenManager* menu = nullptr;
  LevelHandler_JoinCircles* board = nullptr;
  Input_Handler* input = nullptr;
  LineRendererManager* lines = nullptr;
};

}  // namespace zv::circles
