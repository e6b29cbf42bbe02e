// Frame cost of Rediduva Zeri at its busiest, in the whole app at 1080 x 1920 on the software
// renderer (tick + draw list + redraw of what changed, as a window draws it): the last level (the
// most switches, stations and kinds of car), the switches turned by the player every second, and
// the road topped up so that a given number of cars drive at all times. 0 keeps the level's own
// pace (a car every 1.8 s); 12 and 24 put far more cars on the road than a level sends.
#include <benchmark/benchmark.h>

#include <string>

#include "app/game_manager.h"
#include "games/training/rationalcar/level_manager.h"
#include "games/training/rationalcar/level_view.h"
#include "games/training/rationalcar/rules/levels.h"
#include "hub/level_selection.h"
#include "platform/core/resources.h"
#include "platform/services/services.h"
#include "support/app_frame.h"

namespace zv {
namespace {

using RationalCar::LevelManager;

struct CarFrame : AppFrame {
  explicit CarFrame(int onRoad) : onRoad(onRoad) {
    const int levels = static_cast<int>(RationalCar::Levels().size());
    for (int i = 0; i < levels; ++i) services->Get().settings->SetInt("RationalCar_Locked_" + std::to_string(i), 5);
    services->Get().settings->SetInt("FitnessTest", 5);
    Frames(90);
    GameManager::Instance->SelectGame(*Resources::Load("RationalCar"));
    Frames(2);
    LevelSelection::Instance->SelectLevel(levels - 1);
    Tap("//btnStartLevel");
    Frames(130);  // countdown over, the first cars out
    level = LevelManager::Instance.Get();
    for (int i = 0; i < 60 * 8; ++i) Step();
  }

  void Step() {
    if (++frame % 60 == 0)
      for (int node : level->network.Switches())
        if ((node + frame / 60) % 3 == 0)
          if (GameObject* knob = scene->Find("//RationalCarLevel/Switch" + std::to_string(node) + "/Knob"))
            TapObject(*scene, knob);
    // The clock held, so the level never ends.
    level->tmpTimer = level->Timer;
    while (static_cast<int>(level->Road()->Cars().size()) < onRoad) level->GenCar();
    Frame();
  }

  int onRoad = 0;
  int frame = 0;
  LevelManager* level = nullptr;
};

void BM_RationalCarBusiestFrame(benchmark::State& state) {
  CarFrame app(static_cast<int>(state.range(0)));
  long frames = 0;
  double cars = 0;
  for (auto _ : state) {
    app.Step();
    cars += static_cast<double>(app.level->Road()->Cars().size());
    ++frames;
  }
  state.counters["cars_on_road"] = frames ? cars / static_cast<double>(frames) : 0;
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["sent"] = app.level->TotalCars;
}
BENCHMARK(BM_RationalCarBusiestFrame)->Arg(0)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
