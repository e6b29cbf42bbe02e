// Frame cost of the largest ball sort board (14 full holders, 56 balls) at 1080 x 1920 on the
// software renderer: a resting frame (tick + draw list + draw) and a frame with balls in flight
// (the first holder selected and unselected in turn).
#include <benchmark/benchmark.h>

#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/holder.h"
#include "games/ballsort/level_manager.h"
#include "frontend/headless_frame.h"

namespace zv {
namespace {

constexpr int kHolders = 14;

struct BoardFrame : HeadlessFrame {
  BoardFrame() {
    zuballsort::Level level;
    level.no = 1;
    for (int i = 0; i < kHolders; ++i) {
      zuballsort::LevelColumn column;
      for (int k = 0; k < zuballsort::kHolderCapacity; ++k)
        column.values.push_back((i * zuballsort::kHolderCapacity + k) % zuballsort::kBallColorCount);
      level.map.push_back(column);
    }
    zuballsort::GameManager::LoadGameData = {zuballsort::GameMode::Easy, level};
    GameObject* screen = scene->CreateObject("GamePlayScene");
    screen->SetActive(false);
    board = zuballsort::BuildBallSortBoard(screen);
    screen->SetActive(true);
    Frame();
  }

  zuballsort::LevelManager* board = nullptr;
};

void BM_BallSortFullBoardFrame(benchmark::State& state) {
  BoardFrame app;
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_BallSortFullBoardFrame)->Unit(benchmark::kMillisecond);

void BM_BallSortFullBoardFlightFrame(benchmark::State& state) {
  BoardFrame app;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 6 == 0) app.board->OnClickHolder(*app.board->Holders().front());
    app.Frame();
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_BallSortFullBoardFlightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
