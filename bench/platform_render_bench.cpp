// Cost of building one frame's draw list: 5,000 objects, half world sprites (mixed sorting
// orders and depths, shapes and PNG sprites) and half UI elements on an overlay canvas (panels
// of rows, some panels masked, some faded by a canvas group).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/core/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/rect_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace {

using namespace zv;

// Stands in for a UI image: a rounded panel filling its rect.
class BenchPanel : public Renderer {
 public:
  Visual visual = Visual::MakeShape(ShapeKind::RoundedRect, Color::Gray(), 12);
  void Emit(DrawContext& ctx) const override { visual.Emit(ctx, Object().Rect()->LocalRect()); }
};

constexpr int kWorldSprites = 2500;
constexpr int kPanels = 50;
constexpr int kRowsPerPanel = 49;  // 50 panels + 2,450 rows = 2,500 UI objects

void BuildScene(Scene& scene) {
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> x(-2.8f, 2.8f), y(-5, 5), z(0, 4);
  std::uniform_int_distribution<int> order(0, 3);

  scene.CreateObject("camera")->AddComponent<Camera>()->Object().SetTag("MainCamera");
  GameObject* world = scene.CreateObject("world");
  for (int i = 0; i < kWorldSprites; ++i) {
    GameObject* o = scene.CreateObject("sprite", world);
    o->SetLocalPosition(Vec3{x(rng), y(rng), z(rng)});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->visual = i % 2 ? Visual::MakeSprite("sprites/games/tiles/tile_blue.png")
                       : Visual::MakeShape(ShapeKind::Circle, Color::Green());
    sr->sortingOrder = order(rng);
  }

  GameObject* canvas = CreateCanvas(scene, "ui");
  for (int p = 0; p < kPanels; ++p) {
    GameObject* panel = scene.CreateObject("panel", canvas);
    AddRect(panel, {0.5f, 0.5f}, {float(p % 5) * 200 - 400, float(p / 5) * 180 - 810}, {180, 160});
    panel->AddComponent<BenchPanel>();
    if (p % 3 == 0) panel->AddComponent<RectMask2D>();
    if (p % 4 == 0) panel->AddComponent<CanvasGroup>()->alpha = 0.8f;
    for (int r = 0; r < kRowsPerPanel; ++r) {
      GameObject* row = scene.CreateObject("row", panel);
      AddRect(row, {0.5f, 0.5f}, {0, float(r) * 8 - 80}, {160, 6});
      row->AddComponent<BenchPanel>();
    }
  }
}

// Steady frames: the same tree, the list reused.
void BM_BuildDrawList5000(benchmark::State& state) {
  Scene scene;
  BuildScene(scene);
  DrawList list;
  BuildDrawList(scene, list);
  for (auto _ : state) {
    BuildDrawList(scene, list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_BuildDrawList5000)->Unit(benchmark::kMicrosecond);

// Frames in which the tree changed (a sibling reordered), so the render index is rebuilt.
void BM_BuildDrawList5000AfterTreeChange(benchmark::State& state) {
  Scene scene;
  BuildScene(scene);
  DrawList list;
  GameObject* first = scene.Find("ui")->Child(0);
  for (auto _ : state) {
    first->SetAsLastSibling();
    first = scene.Find("ui")->Child(0);
    BuildDrawList(scene, list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_BuildDrawList5000AfterTreeChange)->Unit(benchmark::kMicrosecond);

}  // namespace
