// Frame cost of Zezuri Zidorur at its busiest, in the whole app at 1080 x 1920 on the software
// renderer (tick + draw list + redraw of what changed, as a window draws it). The player smashes
// every insect just before it reaches the plate, so the game never ends: after 20 s of play the
// interval is down to 1 s and the field holds the most insects a game brings (crawling ones and
// smashed ones playing "death1"). A second run keeps a swarm of a given size on the field on top.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/game_manager.h"
#include "games/training/insectsmasher/destroy_insect.h"
#include "games/training/insectsmasher/insect_smasher_manager.h"
#include "platform/core/resources.h"
#include "support/app_frame.h"

namespace zv {
namespace {

using InsectSmasher::DestroyInsect;
using InsectSmasher::Manager;

constexpr float kSmashDistance = InsectSmasher::kPlateRadius + 0.3f;  // units from the plate

struct InsectFrame : AppFrame {
  explicit InsectFrame(int swarm) : swarm(swarm) {
    StartTrainingRound("InsectSmasher");
    game = Manager::Instance.Get();
    for (int i = 0; i < 60 * 20; ++i) Step();
  }

  // The player's touches, the swarm topped up, one frame.
  void Step() {
    int live = 0;
    for (GameObject* child : game->Object().Children()) {
      auto* insect = child->GetComponent<DestroyInsect>();
      if (!insect || insect->dead() || child->IsPendingDestroy()) continue;
      const Vec2 p = insect->crawler.position;
      if (p.x * p.x + p.y * p.y < kSmashDistance * kSmashDistance)
        game->Smash(*insect);
      else
        ++live;
    }
    for (; live < swarm; ++live) game->GenInsect();
    Frame();
  }

  int OnField() const { return static_cast<int>(game->Object().ChildCount()); }

  int swarm = 0;
  Manager* game = nullptr;
};

void BM_InsectSmasherBusiestFrame(benchmark::State& state) {
  InsectFrame app(static_cast<int>(state.range(0)));
  long frames = 0;
  double onField = 0;
  for (auto _ : state) {
    app.Step();
    onField += app.OnField();
    ++frames;
  }
  state.counters["on_field"] = frames ? onField / static_cast<double>(frames) : 0;
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["interval_s"] = app.game->clock.insectGenTimeMax;
  state.counters["still_playing"] = app.game->started ? 1 : 0;
}
// 0: the game's own pace; 20: a swarm of twenty crawling insects at all times.
BENCHMARK(BM_InsectSmasherBusiestFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
