// Frame cost of the demo scene at 1080 x 1920 on the software renderer: building the draw list,
// drawing it, and a whole frame (tick + build + draw).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "demo/demo_scene.h"
#include "frontend/render/draw_backend.h"
#include "frontend/render_target.h"
#include "frontend/text/text_system.h"
#include "platform/render/draw_list_builder.h"
#include "platform/services/services.h"
#include "platform/services/shared_sounds.h"
#include "platform/ui/text_measure.h"

namespace zv {
namespace {

struct DemoFrame {
  DemoFrame() {
    std::string error;
    target = MakeHeadlessTarget(1080, 1920, error);
    text = std::make_unique<TextSystem>(target->Renderer(), FontPaths::Debian());
    SetTextMeasurer(&text->Measurer());
    backend = std::make_unique<DrawBackend>(target->Renderer(), std::filesystem::path(), text.get());
    backend->SetSoftwareTarget(target->SoftwareSurface());
    RegisterSharedSounds(*services->Get().audio);
    view = services->Get();
    scene.SetServices(&view);
    scene.GetViewport().screenWidth = 1080;
    scene.GetViewport().screenHeight = 1920;
    demo::BuildDemoScene(scene);
    for (int i = 0; i < 30; ++i) Frame();  // warm the caches
  }
  ~DemoFrame() { SetTextMeasurer(nullptr); }

  void Frame() {
    scene.Tick(1.0f / 60);
    BuildDrawList(scene, list);
    backend->Draw(list);
  }

  std::unique_ptr<ServiceBundle> services = MakeFakeServices();
  Services view;
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<TextSystem> text;
  std::unique_ptr<DrawBackend> backend;
  Scene scene;
  DrawList list;
};

void BM_DemoBuildDrawList(benchmark::State& state) {
  DemoFrame demo;
  for (auto _ : state) {
    BuildDrawList(demo.scene, demo.list);
    benchmark::DoNotOptimize(demo.list.items.data());
  }
  state.counters["items"] = static_cast<double>(demo.list.items.size());
}
BENCHMARK(BM_DemoBuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_DemoDrawSoftware1080x1920(benchmark::State& state) {
  DemoFrame demo;
  BuildDrawList(demo.scene, demo.list);
  for (auto _ : state) demo.backend->Draw(demo.list);
}
BENCHMARK(BM_DemoDrawSoftware1080x1920)->Unit(benchmark::kMillisecond);

void BM_DemoWholeFrameSoftware1080x1920(benchmark::State& state) {
  DemoFrame demo;
  for (auto _ : state) demo.Frame();
}
BENCHMARK(BM_DemoWholeFrameSoftware1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
