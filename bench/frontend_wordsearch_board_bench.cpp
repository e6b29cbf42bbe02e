// Frame cost of the word search play screen on its largest grid (the last level, 12 x 12, 13
// words) at 1080 x 1920 on the software renderer: the whole sub-app (menu hidden, header, board,
// bank), a resting frame (tick + draw list + draw) and a frame while dragging (the finger moves
// one cell along the main diagonal each frame, there and back, the band and bubble following).
#include <benchmark/benchmark.h>

#include "frontend/headless_frame.h"
#include "games/wordsearch/word_search_board.h"
#include "games/wordsearch/word_search_game.h"
#include "games/wordsearch/word_search_gameplay.h"
#include "games/wordsearch/word_search_level_file.h"
#include "platform/services/settings_store.h"
#include "platform/ui/canvas.h"

namespace zv {
namespace {

constexpr int kSide = 12;  // the last level's grid

struct WordSearchFrame : HeadlessFrame {
  WordSearchFrame() {
    const int last = wordsearch::LevelFile::Count() - 1;
    view.settings->SetInt("WordhuntingLevel", last);
    view.settings->SetInt("LevelCompleted", last);
    BuildWordSearchGame(CreateCanvas(*scene, "Canvas"));
    for (int i = 0; i < 3; ++i) Frame();
    WordSearchGameplay::Instance->StartGame();
    for (int i = 0; i < 30; ++i) Frame();
    board = WordSearchGameplay::Instance->board.Get();
  }

  // Presses the top-left letter once, then moves the finger one diagonal cell a frame, to the far
  // corner and back.
  void KeepDragging() {
    if (!board->CurrentSelection().Active()) {
      board->PressAt(board->CellCanvasPosition(0));
      step = 0;
      forward = true;
      return;
    }
    step += forward ? 1 : -1;
    if (step == kSide - 1) forward = false;
    if (step == 0) forward = true;
    board->DragTo(board->CellCanvasPosition(step * (kSide + 1)));
  }

  WordSearchBoard* board = nullptr;
  int step = 0;
  bool forward = true;
};

void BM_WordSearchLargestGridFrame(benchmark::State& state) {
  WordSearchFrame app;
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["cells"] = static_cast<double>(app.board->cellLayer->Children().size());
}
BENCHMARK(BM_WordSearchLargestGridFrame)->Unit(benchmark::kMillisecond);

void BM_WordSearchLargestGridDragFrame(benchmark::State& state) {
  WordSearchFrame app;
  for (auto _ : state) {
    app.KeepDragging();
    app.Frame();
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["selected"] = static_cast<double>(app.board->CurrentSelection().Cells().size());
}
BENCHMARK(BM_WordSearchLargestGridDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
