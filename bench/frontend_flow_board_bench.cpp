// Frame cost of the largest Vozezod Adoz board (the last level) at 1080 x 1920 on the software
// renderer: the whole sub-app with its play screen; a resting frame, and a frame of a drag in
// progress (the longest path drawn a cell further each frame, then taken back cell by cell, so
// tints, the line and the progress texts change every frame).
#include <benchmark/benchmark.h>

#include <string>

#include "frontend/headless_frame.h"
#include "games/flow/game_manager_robotic_flow.h"
#include "games/flow/level_board_robotic_flow.h"
#include "games/flow/robotic_flow_game.h"
#include "platform/services/settings_store.h"

namespace zv {
namespace {

using namespace ZuRoboticFlow;

struct FlowFrame : HeadlessFrame {
  FlowFrame() {
    BuildRoboticFlowGame(scene->Root());
    manager = GameManager_RoboticFlow::Instance.Get();
    const int last = static_cast<int>(manager->allLevels.size());
    view.settings->SetInt("rfCurrentLevel", last);
    view.settings->SetString("rfLevel_" + std::to_string(last), "Unlocked");
    for (int i = 0; i < 3; ++i) Frame();
    manager->StartLevel();
    for (int i = 0; i < 10; ++i) Frame();
    board = manager->Board();
    for (const std::vector<int>& path : board->board->GetLevel().paths)
      if (path.size() > longest.size()) longest = path;
  }

  // One step of the drag: out along the longest path to the cell before its far dot, then back.
  void DragStep() {
    if (step == 0) board->OnPress(longest.front());
    const int last = static_cast<int>(longest.size()) - 2;
    position += forward ? 1 : -1;
    if (position >= last) forward = false;
    if (position <= 0) forward = true;
    board->OnEnter(longest[static_cast<std::size_t>(position)]);
    ++step;
  }

  GameManager_RoboticFlow* manager = nullptr;
  LevelBoard_RoboticFlow* board = nullptr;
  std::vector<int> longest;
  int position = 0, step = 0;
  bool forward = true;
};

void BM_FlowLargestBoardFrame(benchmark::State& state) {
  FlowFrame app;
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["cells"] = static_cast<double>(app.board->board->CellCount());
}
BENCHMARK(BM_FlowLargestBoardFrame)->Unit(benchmark::kMillisecond);

void BM_FlowLargestBoardDragFrame(benchmark::State& state) {
  FlowFrame app;
  for (auto _ : state) {
    app.DragStep();
    app.Frame();
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["path"] = static_cast<double>(app.longest.size());
}
BENCHMARK(BM_FlowLargestBoardDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
