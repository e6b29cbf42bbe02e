// A headless Tower of Hanoi board for tests: the board, its HUD, both info blocks and the
// level-complete content, with a GameManager_TowerOfHanoi on an inactive object (its fields
// give the level and the blocking panels; its own start-up never runs). Seeded randomness.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/hanoi/disk_manager_tower_of_hanoi.h"
#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "games/hanoi/solver_tower_of_hanoi.h"
#include "games/hanoi/tower_manager_tower_of_hanoi.h"
#include "games/hanoi/undo_manager_tower_of_hanoi.h"
#include "platform/ui/ui_factory.h"
#include "support/app_test_scene.h"

namespace zv::testing {

using Pegs = hanoi::Position;  // disk IDs per tower, bottom up, read from the towers' lists

class HanoiBoardTest : public ::testing::Test {
 protected:

  AppTestScene app;
  GameManager_TowerOfHanoi* menus = nullptr;
  Gameplay_TowerOfHanoi* board = nullptr;
  GameObject* menuPanel = nullptr;

  void SetUp() override {
    GameObject* holder = app.scene.CreateObject("Menus");
    holder->SetActive(false);
    menus = holder->AddComponent<GameManager_TowerOfHanoi>();
    GameManager_TowerOfHanoi::Instance = menus;
    menuPanel = app.scene.CreateObject("MainMenuPanel");
    menuPanel->SetActive(false);
    menus->MainMenuPanel = menuPanel;
    menus->selectedLevel = 1;
    board = BuildHanoiBoard(app.scene.Root());
    Image* hud = CreatePanel(app.canvas, "GameplayPanel", Color::Clear());
    hud->raycastTarget = false;
    BuildHanoiPlayHud(&hud->Object(), *board);
    GameObject* menuInfo = app.scene.CreateObject("MenuInfo", app.canvas);
    BuildHanoiInfoBlock(menuInfo, *board, false);
    GameObject* complete = app.scene.CreateObject("LevelCompleteContent", app.canvas);
    complete->SetActive(false);
    BuildHanoiLevelCompleteContent(complete, *board);
    app.Frames(1);
  }

  void Generate(int level, uint32_t seed = 7) {
    app.View().random->Seed(seed);
    menus->selectedLevel = level;
    board->GenLevelWithSolver();
    app.Seconds(0.1f);
  }

  TowerManager_TowerOfHanoi& Tower(int i) const { return *board->TowerAt(i); }
  static int IdOf(const Ref<GameObject>& disk) { return disk->GetComponent<DiskManager_TowerOfHanoi>()->ID; }

  Pegs Position() const {
    Pegs pegs;
    for (int t = 0; t < 3; ++t)
      for (const Ref<GameObject>& d : Tower(t).AvailableDisks) pegs.towers[t].push_back(IdOf(d));
    return pegs;
  }

  bool TapTower(int i) { return app.Tap("//Tower" + std::to_string(i + 1)); }
  // Longest pick-travel-land: up from the bottom slot, across two towers, down again.
  static constexpr float kMoveSeconds = 1.0f;
  // A move by taps; waits until the disk has landed.
  void Move(int from, int to) {
    ASSERT_TRUE(TapTower(from));
    ASSERT_TRUE(TapTower(to));
    app.Seconds(kMoveSeconds);
  }
  int MoveCount() const { return static_cast<int>(UndoManager_TowerOfHanoi::Instance->moves.Size()); }
  std::string Str(const Ref<zv::Text>& t) const { return t ? t->GetText() : "<none>"; }
  // The next optimal move (source, destination) from the solver's record.
  std::pair<int, int> NextOptimalMove() const {
    const hanoi::Move& m = TodoMoves().back();
    return {m.Tower1, m.Tower2};
  }
  static const std::vector<hanoi::Move>& TodoMoves() { return Solver_TowerOfHanoi::Instance->level.todoMoves; }
  void Undo() {
    ASSERT_TRUE(app.Tap("//btnUndo"));
  }
};

}  // namespace zv::testing
