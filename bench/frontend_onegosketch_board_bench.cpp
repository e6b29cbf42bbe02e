// Frame cost of the Ver Ev Iradaz play screen on its largest picture (the last level, 17
// segments) at 1080 x 1920 on the software renderer: a resting frame, and a frame while drawing
// (half the picture drawn, the finger circling the current point with the rubber band after it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "frontend/headless_frame.h"
#include "games/onegosketch/game_manger_onedraw_line.h"
#include "games/onegosketch/one_go_sketch_game.h"
#include "games/onegosketch/one_line_drawing_levels_manager.h"
#include "games/onegosketch/manager_one_line_drawer.h"
#include "games/onegosketch/rules/hints.h"
#include "games/onegosketch/sketch_level_store.h"
#include "platform/input/input.h"
#include "platform/input/script_pointer.h"
#include "platform/services/settings_store.h"

namespace zv {
namespace {

struct SketchFrame : HeadlessFrame {
  SketchFrame() {
    level = static_cast<int>(SketchLevelStore::Levels().size());
    view.settings->SetInt("ODCurrentLevel", level);
    view.settings->SetString("ODLevel_" + std::to_string(level), "Unlocked");
    BuildOneGoSketchGame(scene->Root());
    for (int i = 0; i < 3; ++i) Frame();
    GameManger_OnedrawLine::Instance->StartLevel();
    for (int i = 0; i < 60; ++i) Frame();  // loaded, the points have grown
    board = OneLineDrawing_LevelsManager::instance->Board();
  }

  Vec2 ScreenOf(int point) { return ScreenPointOf(*scene, board->PointAt(point)->ObjectPtr()).value_or(Vec2{}); }

  // Draws the first half of the hints' trail with the finger, which stays down.
  void DrawHalf() {
    Input& input = Input::Of(*scene);
    const std::vector<int> trail = onegosketch::TrailOfHints(board->picture.hints);
    input.PointerDown(0, ScreenOf(trail[0]));
    Frame();
    for (std::size_t i = 1; i <= trail.size() / 2; ++i) {
      input.PointerMove(0, ScreenOf(trail[i]));
      for (int f = 0; f < 8; ++f) Frame();
    }
    centre = ScreenOf(trail[trail.size() / 2]);
  }

  void CircleTheFinger() {
    angle += 0.3f;
    Input::Of(*scene).PointerMove(0, centre + Vec2{std::cos(angle), std::sin(angle)} * 40.0f);
  }

  int level = 0;
  Manager_OneLineDrawer* board = nullptr;
  Vec2 centre;
  float angle = 0;
};

void BM_SketchLargestPictureResting(benchmark::State& state) {
  SketchFrame app;
  if (!app.board) state.SkipWithError("no level was loaded");
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_SketchLargestPictureResting)->Unit(benchmark::kMillisecond);

void BM_SketchLargestPictureWhileDrawing(benchmark::State& state) {
  SketchFrame app;
  if (!app.board) {
    state.SkipWithError("no level was loaded");
    return;
  }
  app.DrawHalf();
  for (auto _ : state) {
    app.CircleTheFinger();
    app.Frame();
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["drawn"] = app.board->Stroke().DrawnCount();
  state.counters["segments"] = static_cast<double>(app.board->picture.segments.size());
}
BENCHMARK(BM_SketchLargestPictureWhileDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
