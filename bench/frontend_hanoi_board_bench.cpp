// Frame cost of the Tower of Hanoi play screen with ten disks (level 90) at 1080 x 1920 on the
// software renderer: the whole sub-app (level menu hidden behind the play screen, HUD, board), a
// resting frame (tick + draw list + draw) and a frame with a disk in flight (a top disk lifted
// and put back in turn).
#include <benchmark/benchmark.h>

#include <string>

#include "games/hanoi/disk_manager_tower_of_hanoi.h"
#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "games/hanoi/tower_manager_tower_of_hanoi.h"
#include "games/hanoi/tower_of_hanoi_game.h"
#include "frontend/headless_frame.h"
#include "platform/services/settings_store.h"

namespace zv {
namespace {

constexpr int kLevel = 90;  // ten disks

struct HanoiFrame : HeadlessFrame {
  HanoiFrame() {
    view.settings->SetInt("thCurrentLevel", kLevel);
    view.settings->SetString("thLevel_" + std::to_string(kLevel), "Unlocked");
    BuildTowerOfHanoiGame(scene->Root());
    for (int i = 0; i < 3; ++i) Frame();  // start-up selects and generates the level
    GameManager_TowerOfHanoi::Instance->StartLevel();
    for (int i = 0; i < 30; ++i) Frame();  // the play screen shows, the position is taken back
    board = Gameplay_TowerOfHanoi::Instance.Get();
  }

  // Lifts the top disk of the first tower that has one when nothing is in hand, puts it back once
  // it is up.
  void KeepADiskMoving() {
    if (!board->CurrentDisk) {
      for (int i = 0; i < 3; ++i)
        if (TowerManager_TowerOfHanoi* tower = board->TowerAt(i); !tower->AvailableDisks.empty()) {
          lifted = tower;
          board->OnTowerPressed(*tower);
          return;
        }
      return;
    }
    const bool up = board->CurrentDisk->Position().y == DiskManager_TowerOfHanoi::kTravelHeight;
    if (!board->Tower2 && up) board->OnTowerPressed(*lifted);
  }

  Gameplay_TowerOfHanoi* board = nullptr;
  TowerManager_TowerOfHanoi* lifted = nullptr;
};

void BM_HanoiTenDiskFrame(benchmark::State& state) {
  HanoiFrame app;
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["disks"] = app.board->DiskCount;
}
BENCHMARK(BM_HanoiTenDiskFrame)->Unit(benchmark::kMillisecond);

void BM_HanoiTenDiskFlightFrame(benchmark::State& state) {
  HanoiFrame app;
  for (auto _ : state) {
    app.KeepADiskMoving();
    app.Frame();
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_HanoiTenDiskFlightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
