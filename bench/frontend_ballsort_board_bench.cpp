// Frame cost of the largest ball sort board (14 full holders, 56 balls) at 1080 x 1920 on the
// software renderer: a resting frame (tick + draw list + draw) and a frame with balls in flight
// (the first holder selected and unselected in turn).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "frontend/render/draw_backend.h"
#include "frontend/render_target.h"
#include "frontend/text/text_system.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/holder.h"
#include "games/ballsort/level_manager.h"
#include "platform/render/draw_list_builder.h"
#include "platform/services/services.h"
#include "platform/ui/text_measure.h"

namespace zv {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kHolders = 14;

struct BoardFrame {
  BoardFrame() {
    std::string error;
    target = MakeHeadlessTarget(1080, 1920, error);
    text = std::make_unique<TextSystem>(target->Renderer(), FontPaths::Debian());
    SetTextMeasurer(&text->Measurer());
    backend = std::make_unique<DrawBackend>(target->Renderer(), std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR),
                                            text.get());
    backend->SetSoftwareTarget(target->SoftwareSurface());
    view = services->Get();
    scene = std::make_unique<Scene>();
    scene->SetServices(&view);

    zuballsort::Level level;
    level.no = 1;
    for (int i = 0; i < kHolders; ++i) {
      zuballsort::LevelColumn column;
      for (int k = 0; k < zuballsort::kHolderCapacity; ++k)
        column.values.push_back((i * zuballsort::kHolderCapacity + k) % zuballsort::kBallColorCount);
      level.map.push_back(column);
    }
    zuballsort::GameManager::LoadGameData = {zuballsort::GameMode::Easy, level};
    GameObject* screen = scene->CreateObject("GamePlayScene");
    screen->SetActive(false);
    board = zuballsort::BuildBallSortBoard(screen);
    screen->SetActive(true);
    Frame();
  }
  ~BoardFrame() {
    scene.reset();
    SetTextMeasurer(nullptr);
  }

  void Frame() {
    scene->Tick(kFrame);
    BuildDrawList(*scene, list);
    backend->Draw(list);
  }

  std::unique_ptr<ServiceBundle> services = MakeFakeServices();
  Services view;
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<TextSystem> text;
  std::unique_ptr<DrawBackend> backend;
  std::unique_ptr<Scene> scene;
  zuballsort::LevelManager* board = nullptr;
  DrawList list;
};

void BM_BallSortFullBoardFrame(benchmark::State& state) {
  BoardFrame app;
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_BallSortFullBoardFrame)->Unit(benchmark::kMillisecond);

void BM_BallSortFullBoardFlightFrame(benchmark::State& state) {
  BoardFrame app;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 6 == 0) app.board->OnClickHolder(*app.board->Holders().front());
    app.Frame();
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
}
BENCHMARK(BM_BallSortFullBoardFlightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
