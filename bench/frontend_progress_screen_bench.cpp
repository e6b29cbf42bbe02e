// The Progress screen over a history of 10,000 rounds (every built game, over two years of days,
// in the SQLite settings file): reading the rows back, summarising them and building the page
// (what opening the screen costs), and drawing the opened page whole at 1080 x 1920 on the
// software renderer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

#include "app/game_descriptor.h"
#include "app/game_manager.h"
#include "app/progress/progress_screen.h"
#include "app/progress/progress_summary.h"
#include "platform/services/sqlite_settings_store.h"
#include "support/app_frame.h"

namespace zv {
namespace {

constexpr int kRounds = 10000;

// Only games with a build function count. The seeding loop takes its index modulo this list's
// size, so the list must not be empty.
std::vector<std::string> BuiltGames() {
  std::vector<std::string> keys;
  for (const GameDescriptor* game : GameDescriptors())
    if (game->build) keys.emplace_back(game->card.key);
  return keys;
}

// Seeds a temporary database through raw SQLite, then reads it back through a store of its own;
// the app only supplies the screen that the rows are handed to. The process id in the directory
// name keeps parallel runs apart.
struct ProgressBench {
  ProgressBench() : dir(std::filesystem::temp_directory_path() / ("zorvex-progress-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    { SqliteSettingsStore create(dir / "settings.db"); }
    sqlite3* db = nullptr;
    sqlite3_open((dir / "settings.db").c_str(), &db);
    // One transaction for all the rows; otherwise each insert would commit on its own and seeding
    // would be far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO round_history (game, played_at, score, stat, accuracy, duration, language) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'English')",
                       -1, &insert, nullptr);
    const std::vector<std::string> games = BuiltGames();
    const int firstDay = LocalToday() - 730;
    for (int i = 0; i < kRounds; ++i) {
      // Multiplying before dividing spreads the rounds evenly in ascending order: i = 0 gives day
      // 0 and i = 9999 gives 7299270 / 10000 = 729, which is yesterday.
      const int day = firstDay + i * 730 / kRounds;
      // The day number counts from the Unix epoch, and the hour runs from 0 to 12. Formatting in
      // UTC keeps the date on that day in any time zone.
      const std::time_t t = static_cast<std::time_t>(day) * 86400 + (i % 13) * 3600;
      std::tm utc{};
      gmtime_r(&t, &utc);
      char at[32];
      std::strftime(at, sizeof at, "%Y-%m-%d %H:%M:%S", &utc);
      const std::string& game = games[static_cast<std::size_t>(i) % games.size()];
      // SQLITE_TRANSIENT makes SQLite copy the text, needed for the buffer that is rewritten each
      // round.
      sqlite3_bind_text(insert, 1, game.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, at, -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 3, (i * 37) % 1500);
      sqlite3_bind_int(insert, 4, i % 30);
      // Cycles through whole values from 0 to 100.
      sqlite3_bind_double(insert, 5, (i * 7) % 101);
      sqlite3_bind_double(insert, 6, 30 + i % 60);
      sqlite3_step(insert);
      // A stepped statement must be reset before it can be bound again.
      sqlite3_reset(insert);
    }
    // An unfinalized statement would make sqlite3_close fail with SQLITE_BUSY.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    store = std::make_unique<SqliteSettingsStore>(dir / "settings.db");
    app.Frames(90);
    panel = GameManager::Instance->ProgressPanel.Get();
    screen = panel->GetComponent<ProgressScreen>();
    panel->SetActive(true);
  }
  ~ProgressBench() {
    // Members outlive the destructor body, so the store is closed here, before its file is
    // deleted.
    store.reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  std::unique_ptr<SqliteSettingsStore> store;
  AppFrame app;
  GameObject* panel = nullptr;
  ProgressScreen* screen = nullptr;
};

// Built once, on first use and outside the timed loops, then shared by the benchmarks below.
ProgressBench& Bench() {
  static ProgressBench bench;
  return bench;
}

void BM_ProgressQueryHistory(benchmark::State& state) {
  ProgressBench& b = Bench();
  for (auto _ : state) benchmark::DoNotOptimize(b.store->Rows());
  state.counters["rows"] = static_cast<double>(b.store->Rows().size());
}
BENCHMARK(BM_ProgressQueryHistory)->Unit(benchmark::kMillisecond);

void BM_ProgressOpenQueryAndBuild(benchmark::State& state) {
  ProgressBench& b = Bench();
  const int today = LocalToday();
  for (auto _ : state) {
    b.screen->Build(b.store->Rows(), today);
    b.app.Tick();  // layout of the new page; the old one is destroyed at the frame's end
  }
}
BENCHMARK(BM_ProgressOpenQueryAndBuild)->Unit(benchmark::kMillisecond);

void BM_ProgressDrawWhole(benchmark::State& state) {
  ProgressBench& b = Bench();
  // The page is built and settled before timing, so the loop measures drawing alone.
  b.screen->Build(b.store->Rows(), LocalToday());
  b.app.Frames(2);
  for (auto _ : state) b.app.DrawWhole();
  state.counters["items"] = static_cast<double>(b.app.list.items.size());
}
BENCHMARK(BM_ProgressDrawWhole)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
