// Frame cost of the app at 1080 x 1920 on the software renderer, with the real fonts: start-up to
// the first hub frame; a hub frame as a window draws it (tick + draw list + redraw of what
// changed: nothing, at idle), the same drawn whole, a frame of a scrolling hub; a frame of a True
// or False round (its clock runs) redrawn where it changed and whole; and the process start-up of
// the headless binary to its first hub frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <string>

#include "app/game_manager.h"
#include "support/app_frame.h"
#include "platform/core/accessibility.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

extern char** environ;

namespace zv {
namespace {

// Share of the screen the last frame redrew.
double RedrawnShare(const AppFrame& app) {
  double area = 0;
  for (const PixelBox& box : app.changed) area += static_cast<double>(box.Width()) * box.Height();
  const Viewport& v = app.scene->GetViewport();
  return area / (static_cast<double>(v.screenWidth) * v.screenHeight);
}

// The process's anonymous resident memory (its heap, without mapped files), MiB; 0 if unknown.
double RssAnonMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("RssAnon:", 0) == 0) return std::stod(line.substr(8)) / 1024;
  return 0;
}

// Building the app, running frames until the hub is shown and drawing that frame (fonts loaded,
// nothing cached); the counter is the heap of the benchmark process with the hub drawn.
void BM_StartupToFirstHubFrame(benchmark::State& state) {
  double heap = 0;
  for (auto _ : state) {
    AppFrame app;
    while (!(GameManager::Instance && GameManager::Instance->MainMenu &&
             GameManager::Instance->MainMenu->ActiveInHierarchy()))
      app.Tick();
    app.Draw();
    heap = std::max(heap, RssAnonMiB());
  }
  state.counters["rss_anon_mib"] = heap;
}
BENCHMARK(BM_StartupToFirstHubFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HubFrame(benchmark::State& state) {
  AppFrame app;
  app.Frames(90);  // start-up done, caches warm
  for (auto _ : state) app.Frame();
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["redrawn"] = RedrawnShare(app);
  // Seconds the window loop may sleep before the scene needs a frame (the start-up cover's timer).
  state.counters["idle_s"] = app.scene->SecondsUntilNextFrame();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMillisecond);

void BM_HubFrameWhole(benchmark::State& state) {
  AppFrame app;
  app.Frames(90);
  for (auto _ : state) app.FullFrame();
}
BENCHMARK(BM_HubFrameWhole)->Unit(benchmark::kMillisecond);

// The same with larger text on: every text's size fitted to its box once, then drawn from cache.
void BM_HubFrameWholeLargerText(benchmark::State& state) {
  AppFrame app;
  AccessibilityOptions options;
  options.largerText = true;
  app.scene->SetAccessibility(options);
  app.Frames(90);
  for (auto _ : state) app.FullFrame();
}
BENCHMARK(BM_HubFrameWholeLargerText)->Unit(benchmark::kMillisecond);

// The hub list dragged up and down by 12 design pixels a frame, at 1080 x 1920 and at the
// window's default 540 x 960.
void BM_HubScrollFrame(benchmark::State& state) {
  AppFrame app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  app.Frames(90);
  Input& input = Input::Of(*app.scene);
  const float scale = static_cast<float>(state.range(0)) / 1080;
  float y = 1400;
  float step = -12;
  input.PointerDown(0, Vec2{540, y} * scale);
  double share = 0;
  long frames = 0;
  for (auto _ : state) {
    y += step;
    if (y < 600 || y > 1400) step = -step;
    input.PointerMove(0, Vec2{540, y} * scale);
    app.Frame();
    share += RedrawnShare(app);
    ++frames;
  }
  input.PointerUp(0, Vec2{540, y} * scale);
  state.counters["redrawn"] = frames ? share / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_HubScrollFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

AppFrame* StartTrueFalseRound(AppFrame& app) {
  app.Frames(90);
  GameManager::Instance->SelectGame(*Resources::Load("TrueFalse"));
  app.Frames(2);
  app.Tap("//btnStartGameWithoutLevel");
  app.Frames(150);  // countdown over, first equation shown
  return &app;
}

void BM_TrueFalseRoundFrame(benchmark::State& state) {
  AppFrame app;
  StartTrueFalseRound(app);
  double share = 0;
  long frames = 0;
  for (auto _ : state) {
    app.Frame();
    share += RedrawnShare(app);
    ++frames;
  }
  state.counters["items"] = static_cast<double>(app.list.items.size());
  state.counters["redrawn"] = frames ? share / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_TrueFalseRoundFrame)->Unit(benchmark::kMillisecond);

void BM_TrueFalseRoundFrameWhole(benchmark::State& state) {
  AppFrame app;
  StartTrueFalseRound(app);
  for (auto _ : state) app.FullFrame();
}
BENCHMARK(BM_TrueFalseRoundFrameWhole)->Unit(benchmark::kMillisecond);

// The headless binary from exec to exit after its first hub frame and a screenshot.
void BM_ProcessStartupToHubShot(benchmark::State& state) {
  std::string dir = "/tmp/zorvex-bench-startup";
  std::string script = dir + "/s.zvs";
  std::filesystem::create_directories(dir);
  FILE* f = std::fopen(script.c_str(), "w");
  std::fprintf(f, "frames 2\nshot %s/hub.png\n", dir.c_str());
  std::fclose(f);
  for (auto _ : state) {
    std::vector<std::string> args = {ZORVEX_BINARY, "--headless", "--data-dir", dir + "/data", "--script", script,
                                     "--remote-config-url", "https://127.0.0.1:9/ZorvexRC_Android.json"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start zorvex");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
}
BENCHMARK(BM_ProcessStartupToHubShot)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zv
