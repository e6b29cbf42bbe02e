// Runs the real zorvex binary headless on short scripts.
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

namespace zv {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zorvex-e2e-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path WriteScript(const std::string& text) {
    fs::path file = dir_ / ("script" + std::to_string(++scripts_) + ".zvs");
    std::ofstream(file) << text;
    return file;
  }

  // Runs zorvex with `args` (plus --data-dir in this test's folder), capturing its output.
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
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
  }

  fs::path dir_;
  int scripts_ = 0;
};

TEST_F(EndToEnd, ScriptTapsAButtonChecksTheTextAndWritesANonBlankShot) {
  fs::path shot = dir_ / "demo.png";
  fs::path script = WriteScript(
      "# tap the demo button and look\n"
      "wait 0.5\n"
      "expect-text //Counter Taps: 0\n"
      "tap //btnTap\n"
      "wait 0.25\n"
      "expect-text //Counter Taps: 1\n"
      "print-text //Counter\n"
      "shot " + shot.string() + "\n");
  RunResult r = Run({"--headless", "--size", "540x960", "--script", script.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("//Counter=Taps: 1"), std::string::npos) << r.out;

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  std::set<Uint32> colours;
  for (int y = 0; y < image->h; y += 3)
    for (int x = 0; x < image->w; x += 3)
      colours.insert(static_cast<const Uint32*>(image->pixels)[y * (image->pitch / 4) + x]);
  SDL_FreeSurface(image);
  EXPECT_GT(colours.size(), 50u) << "the shot looks blank";
}

TEST_F(EndToEnd, FailedExpectationExitsOneWithTheLine) {
  fs::path script = WriteScript("frames 2\nexpect-text //Counter Taps: 9\n");
  RunResult r = Run({"--headless", "--script", script.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Taps: 0"), std::string::npos) << r.err;
}

TEST_F(EndToEnd, UsageErrorsExitTwo) {
  fs::path badLine = WriteScript("frames 1\nwiggle //btnTap\n");
  RunResult r = Run({"--headless", "--script", badLine.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;

  r = Run({"--no-such-option"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option"), std::string::npos) << r.err;

  r = Run({"--headless", "--script", (dir_ / "missing.zvs").string()});
  EXPECT_EQ(r.status, 2);
}

TEST_F(EndToEnd, PrefsPersistBetweenRuns) {
  RunResult r = Run({"--headless", "--script", WriteScript("set-pref Best int 17\nset-pref Name string Ada Lovelace\n").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  r = Run({"--headless", "--script",
           WriteScript("expect-pref Best 17\nexpect-pref Name Ada Lovelace\nprint-pref Best\n").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Best=17"), std::string::npos) << r.out;
}

TEST_F(EndToEnd, DumpTreeHelpAndVersion) {
  RunResult r = Run({"--headless", "--frames", "2", "--dump-tree"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("btnTap"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("text=\"Taps: 0\""), std::string::npos) << r.out;

  r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("usage: zorvex"), std::string::npos);
  r = Run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("zorvex ", 0), 0u) << r.out;
}

}  // namespace
}  // namespace zv
