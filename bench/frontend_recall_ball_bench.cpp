// Recall the Ball on its largest board (the last template of the ladder): the frame cost in the
// whole app at 1080 x 1920 on the software renderer while the ball travels (tick, the 3D
// triggers, draw list and redraw), and the cost of the beam's trace through the 3D ray caster.
// A judged ball is replaced by a new board of the same template outside the timing.
#include <benchmark/benchmark.h>

#include "app/game_manager.h"
#include "games/training/recallball/mirror_trace.h"
#include "games/training/recallball/recall_ball_board.h"
#include "games/training/recallball/recall_ball_levels.h"
#include "platform/core/resources.h"
#include "support/app_frame.h"

namespace zv {
namespace {

using RecallTheBall::Levels;
using RecallTheBall::Manager;

struct BallFrame : AppFrame {
  BallFrame() {
    Frames(90);
    GameManager::Instance->SelectGame(*Resources::Load("RecallTheBall"));
    Frames(2);
    Tap("//btnStartGameWithoutLevel");
    Frames(130);  // the countdown
    game = Levels::Instance.Get();
    NewBoard();
  }

  Manager* Board() const { return game->currentLevel ? game->currentLevel->GetComponent<Manager>() : nullptr; }

  // The largest board, its showing over and its ball sent to the light after the source.
  void NewBoard() {
    game->progress.levelID = static_cast<int>(RecallTheBall::BoardTemplates().size()) - 1;
    game->genLevel();
    Frames(170);
    Manager* board = Board();
    const int light = (board->deal.source + 1) % static_cast<int>(board->LightButtons.size());
    board->SelectLight(*board->LightButtons[static_cast<size_t>(light)]);
  }

  Levels* game = nullptr;
};

void BM_RecallTheBallTravellingFrame(benchmark::State& state) {
  BallFrame app;
  long frames = 0;
  for (auto _ : state) {
    if (app.game->NextPending()) {
      state.PauseTiming();
      app.NewBoard();
      state.ResumeTiming();
    }
    app.Frame();
    ++frames;
  }
  state.counters["mirrors"] = app.Board() ? app.Board()->deal.board.MirrorCount() : 0;
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_RecallTheBallTravellingFrame)->Unit(benchmark::kMillisecond);

void BM_RecallTheBallTrace(benchmark::State& state) {
  BallFrame app;
  Manager* board = app.Board();
  auto* beam = board->Source()->GetComponent<RecallTheBall::Reflection>();
  for (auto _ : state) benchmark::DoNotOptimize(beam->Trace());
  state.counters["waypoints"] = static_cast<double>(board->wayPoints.size());
}
BENCHMARK(BM_RecallTheBallTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
