// The settings store when things go wrong: a write while another connection holds the write lock
// (what a frame waits; the write goes to memory and is retried in the background), and the long
// run of killing a writer mid-write again and again (the test suite runs a short one). Counters:
// rounds, acknowledged keys and lost keys (must be 0).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/services/sqlite_settings_store.h"
#include "support/settings_kill_rounds.h"

namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvex-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

void BM_SqliteSettingsWriteWhileLocked(benchmark::State& state) {
  const std::filesystem::path folder = MakeFolder();
  {
    zv::SqliteSettingsStore store(folder / "settings.db");
    sqlite3* other = nullptr;
    sqlite3_open((folder / "settings.db").c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int i = 0;
    for (auto _ : state) {
      store.SetInt("key" + std::to_string(i % 64), i);
      ++i;
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    state.counters["durable"] = store.WaitUntilDurable(std::chrono::seconds(30));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SqliteSettingsWriteWhileLocked)->UseRealTime();

void BM_SqliteSettingsKilledWriters(benchmark::State& state) {
  for (auto _ : state) {
    const std::filesystem::path folder = MakeFolder();
    const auto result = zv::testsupport::RunKillRounds(folder / "settings.db", static_cast<int>(state.range(0)), 2024);
    state.counters["rounds"] += result.rounds;
    state.counters["acknowledged"] += result.acknowledged;
    state.counters["lost"] += result.lost;
    std::filesystem::remove_all(folder);
  }
}
BENCHMARK(BM_SqliteSettingsKilledWriters)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
