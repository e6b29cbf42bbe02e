// Physics2D and Physics3D costs: queries in a world of 1,000 static colliders, and one step of
// 500 dynamic bodies piled in a box (sync, Box2D step, write-back, trigger pass, callbacks).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics3d.h"

using namespace zv;

namespace {

// Times single physics calls against scenes built before the measured loop. The 2D query
// benchmarks and the 3D ray benchmark share the grid size and the seeded points from Rays; the 2D
// ones also share BuildGrid and come in variants with automatic transform sync on and off, so the
// difference between a pair shows what that sync costs per query. The stepping benchmark builds
// its own walled pile and advances it by fixed steps. Results leave the loops through counters or
// DoNotOptimize, so the compiler cannot drop the queries.
constexpr int kColumns = 40, kRows = 25;  // 1,000 colliders, 2 units apart
constexpr float kSpacing = 2;

// Alternating boxes and circles on a grid, every tenth one a trigger.
void BuildGrid(Scene& scene) {
  for (int i = 0; i < kColumns * kRows; ++i) {
    std::string name = "c";
    name += std::to_string(i);  // not "c" + to_string: a false -Wrestrict alarm in GCC 12
    GameObject* o = scene.CreateObject(name);
    // Row by row from the origin: i = 41 is column 1, row 1, so it sits at (2, 2). The last
    // collider, i = 999, is at (78, 48).
    o->SetPosition(Vec2{(i % kColumns) * kSpacing, (i / kColumns) * kSpacing});
    o->SetRotation(static_cast<float>(i * 7 % 90));
    Collider2D* c = nullptr;
    if (i % 2) c = o->AddComponent<CircleCollider2D>();
    else c = o->AddComponent<BoxCollider2D>();
    // Multiples of ten are even, so the 100 triggers are all boxes and no circle is one.
    c->isTrigger = i % 10 == 0;
  }
}

// Query inputs made ahead of the timing. The fixed seed gives each benchmark the same points and
// directions, which keeps the variants comparable.
struct Rays {
  std::vector<Vec2> origins, directions;
  explicit Rays(size_t n) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(0, kColumns * kSpacing), y(0, kRows * kSpacing), a(0, 2 * kPi);
    for (size_t i = 0; i < n; ++i) {
      // Braces evaluate left to right, so x is drawn before y; as plain function arguments the
      // order would be up to the compiler.
      origins.push_back({x(rng), y(rng)});
      float angle = a(rng);
      // Cosine and sine of one angle give a unit vector, so the ray length passed to Raycast is in
      // world units.
      directions.push_back({std::cos(angle), std::sin(angle)});
    }
  }
};

void RaycastBench(benchmark::State& state, bool autoSync) {
  Scene scene;
  BuildGrid(scene);
  Physics2D& physics = Physics2D::Of(scene);
  physics.queriesStartInColliders = false;
  physics.autoSyncTransforms = autoSync;
  // Takes the new grid into the physics world before timing; with automatic sync off, nothing in
  // the loop asks for it.
  physics.SyncTransforms();
  Rays rays(4096);
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    // The mask wraps the index only because 4096 is a power of two: query 4096 uses entry 0 again.
    // Change it together with the count given to Rays.
    size_t k = i++ & 4095;
    auto hit = physics.Raycast(rays.origins[k], rays.directions[k], 20);
    hits += hit ? 1 : 0;
  }
  state.counters["rays/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_Raycast2D(benchmark::State& state) { RaycastBench(state, true); }
void BM_Raycast2D_NoAutoSync(benchmark::State& state) { RaycastBench(state, false); }

void OverlapBench(benchmark::State& state, bool circle, bool autoSync) {
  Scene scene;
  BuildGrid(scene);
  Physics2D& physics = Physics2D::Of(scene);
  physics.autoSyncTransforms = autoSync;
  physics.SyncTransforms();
  Rays points(4096);
  size_t i = 0, found = 0;
  for (auto _ : state) {
    Vec2 p = points.origins[i++ & 4095];
    found += circle ? physics.OverlapCircleAll(p, 1.5f).size() : physics.OverlapPointAll(p).size();
  }
  state.counters["queries/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // An average of results per query, not a hit rate, so it can exceed 1.
  state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_OverlapPoint2D(benchmark::State& state) { OverlapBench(state, false, true); }
void BM_OverlapPoint2D_NoAutoSync(benchmark::State& state) { OverlapBench(state, false, false); }
void BM_OverlapCircle2D(benchmark::State& state) { OverlapBench(state, true, true); }

// 500 boxes and circles piled in a walled box; every body is woken before each measured step.
void BM_Step500Bodies(benchmark::State& state) {
  Scene scene;
  auto wall = [&](Vec2 at, Vec2 size) {
    auto* box = scene.CreateObject("wall")->AddComponent<BoxCollider2D>();
    box->Object().SetPosition(at);
    box->size = size;
  };
  // The floor's top face is at y = 0 and the walls' inner faces are at x = -20 and 20; the box has
  // no lid.
  wall({0, -1}, {42, 2});
  wall({-21, 20}, {2, 42});
  wall({21, 20}, {2, 42});
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 500; ++i) {
    GameObject* o = scene.CreateObject("body");
    // Twenty rows of 25, odd rows shifted by 0.3 so that bodies don't stack in straight columns: i
    // = 30 is column 5, row 1, at (-10.2, 2.5).
    o->SetPosition(Vec2{-18.0f + (i % 25) * 1.5f + (i / 25 % 2) * 0.3f, 1.0f + (i / 25) * 1.5f});
    if (i % 2) o->AddComponent<CircleCollider2D>();
    else o->AddComponent<BoxCollider2D>();
    bodies.push_back(o->AddComponent<Rigidbody2D>());
  }
  Physics2D& physics = Physics2D::Of(scene);
  for (int i = 0; i < 120; ++i) physics.Simulate(0.02f);  // let the pile form
  for (auto _ : state) {
    state.PauseTiming();
    // Box2D skips sleeping bodies, so a settled pile would make the step look almost free. Waking
    // them is kept out of the measured time.
    for (Rigidbody2D* rb : bodies) rb->WakeUp();
    state.ResumeTiming();
    physics.Simulate(0.02f);
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The board-game caster: 1,000 boxes and spheres, one ray each.
void BM_Raycast3D(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kColumns * kRows; ++i) {
    GameObject* o = scene.CreateObject("cell");
    o->SetPosition(Vec3{(i % kColumns) * kSpacing, (i / kColumns) * kSpacing, 0});
    // Odd cells are spheres, so the boxes only get 0 or 45 degrees.
    o->SetRotation(static_cast<float>(i % 4) * 22.5f);
    if (i % 2) o->AddComponent<SphereCollider3D>();
    else o->AddComponent<BoxCollider3D>();
  }
  Physics3D& physics = Physics3D::Of(scene);
  Rays rays(4096);
  size_t i = 0;
  for (auto _ : state) {
    // The 2D origins serve as x and y; each ray starts at z = -10 and runs straight towards the
    // cells at z = 0.
    Vec2 p = rays.origins[i++ & 4095];
    benchmark::DoNotOptimize(physics.Raycast(Vec3{p, -10}, {0, 0, 1}));
  }
  state.counters["rays/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Raycast2D);
BENCHMARK(BM_Raycast2D_NoAutoSync);
BENCHMARK(BM_OverlapPoint2D);
BENCHMARK(BM_OverlapPoint2D_NoAutoSync);
BENCHMARK(BM_OverlapCircle2D);
BENCHMARK(BM_Step500Bodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycast3D);
