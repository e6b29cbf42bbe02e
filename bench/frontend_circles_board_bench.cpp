// Frame cost of the Vuva zav Everara play screen on its largest grid (the last level, 7 x 9 with
// walls) at 1080 x 1920 on the software renderer: a resting frame, and frames while a finger drags
// along a full path through the grid and back (one node a frame, the path growing and cut back,
// lines drawn and hidden).
#include <benchmark/benchmark.h>

#include <vector>

#include "frontend/headless_frame.h"
#include "games/circles/circles_game.h"
#include "games/circles/circles_screens.h"
#include "games/circles/level_manager.h"
#include "games/circles/node_info.h"
#include "games/circles/stored_values_manager.h"
#include "platform/input/input.h"
#include "platform/services/settings_store.h"

namespace zv {
namespace {

using namespace circles;

// A snake through the blue cells of a grid: row by row, turning at each end, skipping walls.
// Only moves between neighbours are taken by the path; the rest are dragged over all the same.
std::vector<int> Snake(const NodeGrid& grid) {
  std::vector<int> out;
  for (int r = 0; r < grid.Rows(); ++r)
    for (int k = 0; k < grid.Columns(); ++k) {
      const int c = r * grid.Columns() + (r % 2 ? grid.Columns() - 1 - k : k);
      if (grid.IsBlue(c)) out.push_back(c);
    }
  return out;
}

struct CirclesFrame : HeadlessFrame {
  CirclesFrame() {
    GameObject* root = BuildJoinTheCirclesGame(scene->Root());
    for (int i = 0; i < 3; ++i) Frame();
    auto* levels = root->GetComponent<LevelManager_JoinCircles>();
    const int last = levels->totalLevelsCount();
    for (int i = 0; i < last - 1; ++i) {
      view.settings->SetString(CompletedKey(i), kTrue);
      view.settings->SetString(UnlockedKey(i + 1), kTrue);
    }
    auto* menu = scene->Find("//MainScreen")->GetComponent<MainScreenManager>();
    menu->CheckIfUnlockedLevel();
    menu->StartGame();
    for (int i = 0; i < 60; ++i) Frame();  // the play screen shows, the nodes have popped in
    board = levels->levelGenerated.Get();
    route = Snake(NodeGrid::Of(board->meta));
    const std::vector<int> forward = route;
    route.insert(route.end(), forward.rbegin() + 1, forward.rend());  // and back, cutting it
  }

  Vec2 Screen(int cell) const {
    return scene->GetViewport().CanvasToScreen(board->nodes[static_cast<std::size_t>(cell)]->Centre());
  }
  void DragOn() {
    Input& input = Input::Of(*scene);
    if (step == 0) input.PointerDown(0, Screen(route[0]));
    else input.PointerMove(0, Screen(route[step]));
    if (++step == route.size()) {
      input.PointerUp(0, Screen(route.back()));
      step = 0;
    }
  }

  LevelHandler_JoinCircles* board = nullptr;
  std::vector<int> route;
  std::size_t step = 0;
};

void BM_CirclesLargestGridRestingFrame(benchmark::State& state) {
  CirclesFrame app;
  for (auto _ : state) app.Frame();
  state.counters["nodes"] = static_cast<double>(app.board->nodes.size());
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_CirclesLargestGridRestingFrame)->Unit(benchmark::kMillisecond);

void BM_CirclesLargestGridDragFrame(benchmark::State& state) {
  CirclesFrame app;
  std::size_t longest = 0;
  for (auto _ : state) {
    app.DragOn();
    app.Frame();
    longest = std::max(longest, app.scene->Find("//Board")->GetComponent<Input_Handler>()->Path().Cells().size());
  }
  state.counters["nodes"] = static_cast<double>(app.board->nodes.size());
  state.counters["longest_path"] = static_cast<double>(longest);
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_CirclesLargestGridDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
