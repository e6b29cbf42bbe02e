// Frame cost of Space Shapes at its busiest, in the whole app at 1080 x 1920 on the software
// renderer (tick + draw list + redraw of what changed, as a window draws it). The busiest board
// is a hard board of 20 shapes (19 alike and the odd one), found by dealing hard boards with the
// game's own random source. Arg 0: the board waiting for its tap (nothing moves, so little is
// redrawn). Arg 1: the answer cycle on such boards: the odd shape tapped as soon as a board
// shows, then the second of its reveal (pulsing halo, tick mark, rising points) and the next
// board built; every board that comes is dealt again until it has 20 shapes. Arg 2: the waiting
// board redrawn whole every frame (as a screenshot, or a window that lost its contents, draws).
#include <benchmark/benchmark.h>

#include "games/training/spaceshapes/space_shapes_manager.h"
#include "platform/input/script_pointer.h"
#include "support/app_frame.h"

namespace zv {
namespace {

using SpaceShapes::Manager;

struct SpaceShapesFrame : AppFrame {
  explicit SpaceShapesFrame(int mode) : answering(mode == 1), whole(mode == 2) {
    StartTrainingRound("SpaceShapes");
    game = Manager::Instance.Get();
    game->levelID = SpaceShapes::kLastMediumLevel + 1;
    FillBoard();
    Frames(2);
  }

  // Deals hard boards until one has the most shapes a board brings.
  void FillBoard() {
    while (static_cast<int>(game->board.shapes.size()) < SpaceShapes::kMostShapes) {
      game->GenLevel(0);
      Tick();
    }
  }

  void Step() {
    game->timer = Manager::kRoundSeconds;  // the round never ends while measured
    if (answering && game->RightShape) {
      FillBoard();
      TapObject(*scene, game->RightShape.Get());
    }
    if (whole)
      FullFrame();
    else
      Frame();
  }

  bool answering = false;
  bool whole = false;
  Manager* game = nullptr;
};

void BM_SpaceShapesBusiestBoardFrame(benchmark::State& state) {
  SpaceShapesFrame app(static_cast<int>(state.range(0)));
  long frames = 0;
  double shapes = 0;
  for (auto _ : state) {
    app.Step();
    shapes += static_cast<double>(app.game->board.shapes.size());
    ++frames;
  }
  state.counters["shapes"] = frames ? shapes / static_cast<double>(frames) : 0;
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["boards"] = app.game->TotalShapes;
  state.counters["still_playing"] = app.game->started ? 1 : 0;
}
BENCHMARK(BM_SpaceShapesBusiestBoardFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
