// Runs the real zorvex binary (ZORVEX_BINARY) with a data folder of the test's own, capturing its
// status and output, and checks screenshots it wrote. For end-to-end tests of scripted play.
#pragma once

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace zv::testing {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::string out, err;
};

inline std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline constexpr const char* kClosedRemoteConfigUrl = "https://127.0.0.1:9/ZorvexRC_Android.json";

class BinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The remote configuration goes to a closed local port: no test run asks the outside world.
    ::setenv("ZORVEX_REMOTE_CONFIG_URL", kClosedRemoteConfigUrl, 1);
    dir_ = fs::temp_directory_path() /
           ("zorvex-e2e-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    // The default data folder, were a run to fall back on it: it must stay untouched.
    ::setenv("XDG_DATA_HOME", (dir_ / "default-data").c_str(), 1);
  }
  void TearDown() override {
    EXPECT_FALSE(fs::exists(dir_ / "default-data" / "zorvex")) << "a run given --data-dir made the default data folder";
    if (!::testing::Test::HasFailure()) fs::remove_all(dir_);
  }

  fs::path WriteScript(const std::string& text) {
    fs::path file = dir_ / ("script" + std::to_string(++scripts_) + ".zvs");
    std::ofstream(file) << text;
    return file;
  }

  // Runs zorvex with `args` (plus --data-dir in this test's folder).
  RunResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {ZORVEX_BINARY, "--data-dir", (dir_ / "data").string()});
    fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int wstatus = 0;
      waitpid(pid, &wstatus, 0);
      result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadWholeFile(out);
    result.err = ReadWholeFile(err);
    return result;
  }

  RunResult RunScript(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--script", WriteScript(script).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(std::move(args));
  }

  fs::path dir_;
  int scripts_ = 0;
};

// Checks that `png` has the given size and is not blank (many distinct colours).
inline void ExpectShot(const fs::path& png, int width, int height) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, width);
  EXPECT_EQ(image->h, height);
  std::set<Uint32> colours;
  for (int y = 0; y < image->h; y += 3)
    for (int x = 0; x < image->w; x += 3)
      colours.insert(static_cast<const Uint32*>(image->pixels)[y * (image->pitch / 4) + x]);
  SDL_FreeSurface(image);
  EXPECT_GT(colours.size(), 50u) << png << " looks blank";
}

}  // namespace zv::testing
