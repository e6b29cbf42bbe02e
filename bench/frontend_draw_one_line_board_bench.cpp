// Frame cost of Rada Raz Evez on its largest graph (the last shipped level) at 1080 x 1920 on the
// software renderer: a resting frame, and a frame while drawing (the finger moving along an edge,
// the fill growing and shrinking under it, every frame).
#include <benchmark/benchmark.h>

#include <string>

#include "frontend/headless_frame.h"
#include "games/drawline/draw_one_line_game.h"
#include "games/drawline/draw_one_line_level_set.h"
#include "games/drawline/game_manager_draw_one_line.h"
#include "platform/input/input.h"
#include "platform/services/settings_store.h"
#include "platform/ui/canvas.h"

namespace zv {
namespace {

using ZudrawLine::GameManager_DrawOneLine;

struct DrawOneLineFrame : HeadlessFrame {
  DrawOneLineFrame() {
    level = static_cast<int>(ZudrawLine::ShippedLevels().levels.size());
    view.settings->SetInt("dlCurrentLevel", level);
    view.settings->SetString("dlLevel_" + std::to_string(level), "Unlocked");
    BuildDrawOneLineGame(CreateCanvas(*scene, "Canvas"));
    for (int i = 0; i < 3; ++i) Frame();
    GameManager_DrawOneLine::Instance->PlayFromMenu();
    for (int i = 0; i < 30; ++i) Frame();
    board = GameManager_DrawOneLine::Instance->CurrentLevel.Get();
    const auto& g = board->Stroke()->graph();
    const auto trail = one_stroke::EulerTrail(g);
    from = g.points[static_cast<std::size_t>(trail->at(0))];
    to = g.points[static_cast<std::size_t>(trail->at(1))];
    Input::Of(*scene).PointerDown(0, Screen(from));
    Frame();
  }

  Vec2 Screen(drawline::Point p) const {
    return scene->GetViewport().CanvasToScreen(board->Object().TransformPoint(board->BoardToLocal(p)));
  }

  // Back and forth along the trail's first edge, never quite to its end.
  void MoveFinger() {
    t += step;
    if (t > 0.85f || t < 0.05f) step = -step;
    Input::Of(*scene).PointerMove(0, Screen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
  }

  int level = 0;
  ZudrawLine::Gameplay_DrawOneLine* board = nullptr;
  drawline::Point from, to;
  float t = 0.05f, step = 0.04f;
};

void BM_DrawOneLineLargestGraphRestingFrame(benchmark::State& state) {
  DrawOneLineFrame app;
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["edges"] = app.board->Stroke()->EdgeCount();
}
BENCHMARK(BM_DrawOneLineLargestGraphRestingFrame)->Unit(benchmark::kMillisecond);

void BM_DrawOneLineLargestGraphDrawingFrame(benchmark::State& state) {
  DrawOneLineFrame app;
  for (auto _ : state) {
    app.MoveFinger();
    app.Frame();
  }
  if (app.board->Stroke()->FilledDots(0) + app.board->Stroke()->CompletedEdgeCount() == 0 &&
      !app.board->Stroke()->drawingEdge())
    state.SkipWithError("the stroke did not draw");
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["edges"] = app.board->Stroke()->EdgeCount();
}
BENCHMARK(BM_DrawOneLineLargestGraphDrawingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
