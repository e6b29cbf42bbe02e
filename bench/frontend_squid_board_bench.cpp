// Frame cost of the Squid play screen at 1080 x 1920 on the software renderer, on the most
// winding channel (level 60): a resting frame, and a frame in which the finger moves the needle
// one step along a proven wall-free path (tick with the pointer move, the swept tip, the growing
// trail, draw list and draw); at the goal the attempt starts again.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frontend/headless_frame.h"
#include "games/squid/game_manager_squid.h"
#include "games/squid/rules/passability.h"
#include "games/squid/squid_drag_and_drop.h"
#include "games/squid/squid_game.h"
#include "games/squid/squid_game_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/services/settings_store.h"

namespace zv {
namespace {

constexpr int kLevel = 60;

struct SquidFrame : HeadlessFrame {
  SquidFrame() {
    view.settings->SetInt("sqCurrentLevel", kLevel);
    view.settings->SetString("sqLevel_" + std::to_string(kLevel), "Unlocked");
    BuildSquidGame(scene->Root());
    for (int i = 0; i < 3; ++i) Frame();
    GameManager_Squid::Instance->StartLevel();
    for (int i = 0; i < 30; ++i) Frame();
    path = squid::FindNeedlePath(SquidGameManager::ins->Drag()->Attempt()->GetChannel());
  }

  Vec2 Screen(Vec2 world) const { return Camera::Main(*scene)->WorldToScreen(world); }

  // One finger step along the path (the step a finger makes in a frame at a brisk pace).
  void MoveNeedle() {
    Input& input = Input::Of(*scene);
    SquidDragAndDrop* drag = SquidGameManager::ins->Drag();
    if (at == 0 || !drag || drag->Attempt()->Finished()) {
      if (at > 0) input.PointerUp(0, Screen(path[at]));
      if (drag && drag->Attempt()->Finished()) GameManager_Squid::Instance->StartLevel();
      at = 0;
      input.PointerDown(0, Screen(path[0]));
      ++at;
      return;
    }
    at = std::min(at + kCellsPerFrame, path.size() - 1);
    input.PointerMove(0, Screen(path[at]));
  }

  static constexpr size_t kCellsPerFrame = 3;  // 0.15 world units, about 15 canvas pixels
  std::vector<Vec2> path;
  size_t at = 0;
};

void BM_SquidWindingChannelFrame(benchmark::State& state) {
  SquidFrame app;
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_SquidWindingChannelFrame)->Unit(benchmark::kMillisecond);

void BM_SquidNeedleMovingFrame(benchmark::State& state) {
  SquidFrame app;
  for (auto _ : state) {
    app.MoveNeedle();
    app.Frame();
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["pathCells"] = static_cast<double>(app.path.size());
}
BENCHMARK(BM_SquidNeedleMovingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
