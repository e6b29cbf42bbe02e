// The passability proof over the shipped Squid channels: all of them, and the most winding one.
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "games/squid/rules/channel_file.h"
#include "games/squid/rules/passability.h"

namespace {

using namespace zv::squid;

// The parsed channels are kept in a static that is filled on the first call, so later calls cost
// no file access. A refused file gives an empty list.
const std::vector<Channel>& Shipped() {
  static const std::vector<Channel> channels = [] {
    std::ifstream in(std::string(ZORVEX_SOURCE_DIR) + "/assets/levels/Squid.json");
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = ParseChannelFile(text.str());
    return parsed ? *parsed : std::vector<Channel>{};
  }();
  return channels;
}

void BM_SquidProveAllChannels(benchmark::State& state) {
  size_t cells = 0;
  for (auto _ : state) {
    // The count restarts in each pass, so pathCells is the summed path length of one pass over the
    // channels.
    cells = 0;
    for (const Channel& channel : Shipped()) cells += FindNeedlePath(channel).size();
    benchmark::DoNotOptimize(cells);
  }
  state.counters["channels"] = static_cast<double>(Shipped().size());
  state.counters["pathCells"] = static_cast<double>(cells);
}
BENCHMARK(BM_SquidProveAllChannels)->Unit(benchmark::kMillisecond);

// The channel is picked by its place at the end of the file, so reordering the file changes what
// this measures.
void BM_SquidProveLastChannel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindNeedlePath(Shipped().back()));
}
BENCHMARK(BM_SquidProveLastChannel)->Unit(benchmark::kMillisecond);

// Reads the file itself instead of using Shipped(), because the parser needs the raw text. The
// reading stays outside the loop, so disk time is not counted.
void BM_SquidReadChannelFile(benchmark::State& state) {
  std::ifstream in(std::string(ZORVEX_SOURCE_DIR) + "/assets/levels/Squid.json");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  for (auto _ : state) benchmark::DoNotOptimize(ParseChannelFile(file));
}
BENCHMARK(BM_SquidReadChannelFile)->Unit(benchmark::kMicrosecond);

}  // namespace
