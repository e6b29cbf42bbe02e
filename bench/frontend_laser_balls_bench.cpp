// Frame cost of Laser Balls at its busiest, in the whole app at 1080 x 1920 on the software
// renderer (tick with its physics steps + draw list + redraw of what changed, as a window draws
// it). The platform follows the lowest falling ball, so balls bounce up through the scoring zone
// while others are launched and lost; the clock is held so the round never ends. Arg 0 plays at
// the game's own pace (one launch every 2.5 to 4 s: at most two or three balls in flight); a
// positive arg keeps that many balls in flight at all times on top.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game_manager.h"
#include "games/training/laserballs/ball_controller.h"
#include "games/training/laserballs/laser_ball_manager.h"
#include "games/training/laserballs/rules/laser_launch.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "support/app_frame.h"

namespace zv {
namespace {

using LaserBall::BallController;
using LaserBall::Manager;

struct LaserFrame : AppFrame {
  explicit LaserFrame(int inFlight) : inFlight(inFlight) {
    Frames(90);
    GameManager::Instance->SelectGame(*Resources::Load("LaserBalls"));
    Frames(2);
    Tap("//btnStartGameWithoutLevel");
    Frames(120);  // countdown over, the first ball out
    game = Manager::Instance.Get();
    Input::Of(*scene).PointerDown(0, {540, 1500});
    for (int i = 0; i < 60 * 10; ++i) Step();
  }

  // The player's slide under the lowest ball, the flight topped up, one frame; returns the balls
  // that were in flight.
  size_t Step() {
    game->timer = Manager::kRoundSeconds;
    auto balls = game->Balls();
    if (!balls.empty()) {
      auto lowest = std::min_element(balls.begin(), balls.end(), [](BallController* a, BallController* b) {
        return a->Object().Position().y < b->Object().Position().y;
      });
      const Vec2 canvas = game->ToCanvas({(*lowest)->Object().Position().x, LaserBall::kPlatformY});
      Input::Of(*scene).PointerMove(0, {canvas.x + 540, 960 - canvas.y});
    }
    for (int n = static_cast<int>(balls.size()); n < inFlight; ++n) game->GenBall();
    Frame();
    return balls.size();
  }

  int inFlight = 0;
  Manager* game = nullptr;
};

void BM_LaserBallsBusiestFrame(benchmark::State& state) {
  LaserFrame app(static_cast<int>(state.range(0)));
  size_t ballFrames = 0;
  for (auto _ : state) ballFrames += app.Step();
  const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["in_flight"] = static_cast<double>(ballFrames) / iterations;
  state.counters["scored"] = app.game->RightBalls;
  state.counters["launched"] = app.game->TotalBalls;
}
BENCHMARK(BM_LaserBallsBusiestFrame)->Arg(0)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
