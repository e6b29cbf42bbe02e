// Frame cost of Identical Cards on its largest board (5 x 6, 30 cards), in the whole app at
// 1080 x 1920 on the software renderer (tick + draw list + redraw of what changed, as a window
// draws it). "resting": the board waits for a tap, only the clock moves. "turning": the player
// turns a mismatched try every 0.6 s, so two cards flip up and back most of the time.
#include <benchmark/benchmark.h>

#include "app/game_manager.h"
#include "games/training/identicalcards/card_board_view.h"
#include "games/training/identicalcards/level_manager.h"
#include "platform/core/resources.h"
#include "support/app_frame.h"

namespace zv {
namespace {

using IdenticalCards::LevelManager;

struct CardsFrame : AppFrame {
  CardsFrame() {
    Frames(90);
    GameManager::Instance->SelectGame(*Resources::Load("IdenticalCards"));
    Frames(2);
    Tap("//btnStartGameWithoutLevel");
    Frames(130);  // countdown over, the first board dealt
    game = LevelManager::Instance.Get();
    game->levelID = static_cast<int>(game->Levels.size()) - 1;
    game->GenLevel();
    Frames(30);  // the board popped in
  }

  IdenticalCards::Manager& Board() const { return *game->currentLevel->GetComponent<IdenticalCards::Manager>(); }
  int Cards() const { return Board().board.Count(); }

  // Two cards of different pictures, face down.
  void MismatchedTry() {
    const IdenticalCards::CardBoard& board = Board().board;
    for (int other = 1; other < board.Count(); ++other)
      if (board.PictureOf(other) != board.PictureOf(0)) {
        Board().Tap(0);
        Board().Tap(other);
        return;
      }
  }

  void Step(bool turning) {
    if (turning && frame % 36 == 0) MismatchedTry();
    ++frame;
    if (game->timer < 5) game->timer = 60;  // the round never ends while measuring
    Frame();
  }

  long frame = 0;
  LevelManager* game = nullptr;
};

void BM_IdenticalCardsLargestBoardFrame(benchmark::State& state) {
  const bool turning = state.range(0) != 0;
  CardsFrame app;
  for (auto _ : state) app.Step(turning);
  state.counters["cards"] = app.Cards();
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["moves"] = app.game->Moves;
}
// 0: resting; 1: turning cards.
BENCHMARK(BM_IdenticalCardsLargestBoardFrame)->ArgName("turning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
