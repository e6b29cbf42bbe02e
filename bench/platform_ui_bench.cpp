// UI costs that run every frame or on every label change: rich text parsing, approximate text
// measuring with wrapping, a grid layout pass and a scroll view frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_factory.h"

using namespace zv;

namespace {

// Joins 20 short sentences, each holding one bold run and one coloured run, so the parser has 40
// tag pairs to handle. For i = 2 the bold part is 74, from 2 * 37.
std::string Paragraph() {
  std::string s;
  for (int i = 0; i < 20; ++i) s += "Score <b>" + std::to_string(i * 37) + "</b> in <color=#3D7BF7>round</color> " + std::to_string(i) + ". ";
  return s;
}

void BM_ParseRichText(benchmark::State& state) {
  std::string text = Paragraph();
  for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(text));
  // The size is that of the raw text with its tags, so the reported rate is markup read per
  // second, not visible characters.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseRichText);

void BM_MeasureWrapped(benchmark::State& state) {
  // Parsing happens once, before the loop, so that only the measuring is timed.
  std::vector<TextRun> runs = ParseRichText(Paragraph());
  ApproximateTextMeasurer m;
  for (auto _ : state) benchmark::DoNotOptimize(m.Measure(runs, 40, 900, 1));
}
BENCHMARK(BM_MeasureWrapped);

void BM_GridLayout(benchmark::State& state) {
  Scene scene;
  GameObject* canvas = CreateCanvas(scene, "Canvas");
  GameObject* grid = CreatePanel(canvas, "Grid", Color::White())->ObjectPtr();
  // The argument is the number of cells. With the 4 columns set below, 24 cells make 6 rows and
  // 200 cells make 50.
  for (int i = 0; i < state.range(0); ++i) CreatePanel(grid, "Cell", Color::Black());
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 4;
  layout->spacing = {10, 10};
  bool big = false;
  for (auto _ : state) {
    layout->cellSize = big ? Vec2{200, 200} : Vec2{180, 180};  // forces every child to move
    big = !big;
    layout->LayoutNow();
  }
}
BENCHMARK(BM_GridLayout)->Arg(24)->Arg(200);

void BM_ScrollViewFrame(benchmark::State& state) {
  Scene scene;
  GameObject* canvas = CreateCanvas(scene, "Canvas");
  ScrollRect* view = CreateScrollView(canvas, "List", {0.5f, 0.5f}, {}, {900, 1500});
  GameObject* content = view->content.Get();
  content->AddComponent<VerticalLayoutGroup>()->controlChildWidth = true;
  content->AddComponent<ContentSizeFitter>();
  for (int i = 0; i < 100; ++i) CreateButton(content, "Row " + std::to_string(i), "Row " + std::to_string(i));
  // One frame runs untimed, which keeps first-frame work of the newly built objects out of the
  // result.
  scene.Tick(1.0f / 60);
  for (auto _ : state) {
    // The speed is set again before each frame, so slowing down or reaching an end in one tick
    // does not leave later ticks with a view at rest. At 3000 units a second, a 1/60 s frame
    // covers 50 units.
    view->SetVelocity({0, 3000});
    scene.Tick(1.0f / 60);
  }
}
BENCHMARK(BM_ScrollViewFrame);

}  // namespace
