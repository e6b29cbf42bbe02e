// Throughput of the platform services that games call often: the settings store (durable SQLite
// writes and reads, with the in-memory store for scale), the random generator and RTL shaping.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/memory_settings_store.h"
#include "platform/services/random.h"
#include "platform/services/rtl_shaper.h"
#include "platform/services/sqlite_settings_store.h"

namespace {

// Measures single calls to the settings stores, the random generator and the text shaper. The two
// store templates run the same loop over the same small set of keys for either store type, so the
// SQLite and in-memory figures compare directly. Each SQLite run gets its own empty database
// folder, which lives as long as the benchmark function's scope.
constexpr int kKeyCount = 64;

// A fresh settings database in a private temp folder, removed afterwards.
class TempDatabase {
 public:
  TempDatabase() {
    // The process id keeps concurrent runs apart, but two instances in one process would share the
    // folder, so only one may exist at a time.
    folder_ = std::filesystem::temp_directory_path() /
              ("zorvex-bench-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~TempDatabase() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path Path() const { return folder_ / "settings.db"; }

 private:
  std::filesystem::path folder_;
};

std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeyCount; ++i) keys.push_back("level." + std::to_string(i) + ".best");
  return keys;
}

template <class Store>
void RunWrites(benchmark::State& state, Store& store) {
  const auto keys = MakeKeys();
  int i = 0;
  for (auto _ : state) {
    // The value is the running counter, so a key never gets the number it already holds: key 0
    // receives 0, then 64, then 128.
    store.SetInt(keys[i % kKeyCount], i);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

template <class Store>
void RunReads(benchmark::State& state, Store& store) {
  const auto keys = MakeKeys();
  // Filled before timing, so each read finds a stored value.
  for (int i = 0; i < kKeyCount; ++i) store.SetInt(keys[i], i);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[i % kKeyCount]));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SqliteSettingsWrite(benchmark::State& state) {
  TempDatabase db;
  // Declared after the folder, so the store is destroyed first and the folder is removed only
  // then.
  zv::SqliteSettingsStore store(db.Path());
  RunWrites(state, store);
}
// Each write waits for fsync, so wall time is what counts.
BENCHMARK(BM_SqliteSettingsWrite)->UseRealTime();

void BM_SqliteSettingsRead(benchmark::State& state) {
  TempDatabase db;
  zv::SqliteSettingsStore store(db.Path());
  RunReads(state, store);
}
BENCHMARK(BM_SqliteSettingsRead);

void BM_MemorySettingsWrite(benchmark::State& state) {
  zv::MemorySettingsStore store;
  RunWrites(state, store);
}
BENCHMARK(BM_MemorySettingsWrite);

void BM_MemorySettingsRead(benchmark::State& state) {
  zv::MemorySettingsStore store;
  RunReads(state, store);
}
BENCHMARK(BM_MemorySettingsRead);

void BM_RandomRangeInt(benchmark::State& state) {
  // A fixed seed repeats the same sequence in each run.
  zv::Random random(12345);
  for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 37));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomRangeInt);

void BM_RtlShapeSentence(benchmark::State& state) {
  // Mixes Arabic words, a digit and bracketed Latin words; one item in the throughput is the whole
  // sentence.
  const std::string text = "مرحبا بك في التمرين رقم 3 (level three)";
  for (auto _ : state) benchmark::DoNotOptimize(zv::RtlShaper::Shape(text));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RtlShapeSentence);

}  // namespace
