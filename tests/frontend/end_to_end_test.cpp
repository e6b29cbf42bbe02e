// Runs the real zorvex binary headless on short scripts: the front end's scripted play, exit
// statuses, persistence between runs and the tree dump, on the app's hub.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/binary_runner.h"

namespace zv {
namespace {

using testing::BinaryTest;
using testing::ExpectShot;
using testing::RunResult;
namespace fs = std::filesystem;

class EndToEnd : public BinaryTest {};

TEST_F(EndToEnd, ScriptTapsAButtonChecksAPrefAndWritesANonBlankShot) {
  fs::path shot = dir_ / "hub.png";
  // The pref is checked before and after the tap, so the change from True to False can be put down
  // to the button. A failed expectation would make the exit status nonzero.
  RunResult r = Run({"--headless", "--size", "540x960", "--script",
                     WriteScript("# switch the sound off from the hub and look\n"
                                 "wait 1\n"
                                 "expect-pref PauseSoundSetting True\n"
                                 "tap //btnSound\n"
                                 "expect-pref PauseSoundSetting False\n"
                                 "print-pref PauseSoundSetting\n"
                                 "shot " + shot.string() + "\n")
                         .string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("PauseSoundSetting=False"), std::string::npos) << r.out;
  ExpectShot(shot, 540, 960);
}

TEST_F(EndToEnd, FailedExpectationExitsOneWithTheLine) {
  // The failing expectation is on the script's second line, hence ":2:". The script asks for 4,
  // and the 5 looked for is the value reported in its place.
  RunResult r = RunScript("wait 1\nexpect-pref FTL 4\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("5"), std::string::npos) << r.err;
}

TEST_F(EndToEnd, UsageErrorsExitTwo) {
  // An unknown script command, an unknown option and a script file that does not exist share
  // status 2, which keeps them apart from the 1 of a failed expectation.
  RunResult r = RunScript("frames 1\nwiggle //btnSound\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;

  r = Run({"--no-such-option"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option"), std::string::npos) << r.err;

  r = Run({"--headless", "--script", (dir_ / "missing.zvs").string()});
  EXPECT_EQ(r.status, 2);
}

TEST_F(EndToEnd, WithoutADisplayItSaysSoAndExitsTwo) {
  // The video driver SDL falls back to without a display draws to nothing.
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // Copied before setenv, because the pointer from getenv may go stale once the environment
  // changes.
  const std::string saved = previous ? previous : "";
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Runs without --headless, so the program wants a display. The variable is changed in this
  // process for the child to inherit, and put back before the checks.
  RunResult r = Run({"--frames", "3"});
  if (previous) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else ::unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no display was found"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(EndToEnd, WithoutAnyDesktopSessionTheMessageIsAllItPrints) {
  // No X, no Wayland, no chosen driver: nothing but the message reaches standard error.
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    // The value is copied before unsetenv makes the pointer stale. Variables that were not set are
    // not saved, so they stay unset afterwards.
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    ::unsetenv(name);
  }
  RunResult r = Run({"--frames", "3"});
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(r.status, 2);
  // With position 0, rfind matches at the very start or not at all, so text printed ahead of the
  // message by a library fails the check.
  EXPECT_EQ(r.err.rfind("zorvex: no display was found", 0), 0u) << r.err;
}

TEST_F(EndToEnd, PrefsPersistBetweenRuns) {
  RunResult r = RunScript("set-pref Best int 17\nset-pref Name string Ada Lovelace\n");
  // ASSERT, as the second run means nothing unless the first one stored its values.
  ASSERT_EQ(r.status, 0) << r.err;
  // This is a new process, so the values can only come from what the first run saved. The string
  // value contains a space, so it has to be taken as more than one word.
  r = RunScript("expect-pref Best 17\nexpect-pref Name Ada Lovelace\nprint-pref Best\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Best=17"), std::string::npos) << r.out;
}

TEST_F(EndToEnd, DumpTreeHelpAndVersion) {
  // The frame count is needed, since --headless without frames or a script is a usage error.
  RunResult r = Run({"--headless", "--frames", "60", "--dump-tree"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("MainMenu"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TrueFalse"), std::string::npos) << r.out;

  r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("usage: zorvex"), std::string::npos);
  r = Run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("zorvex ", 0), 0u) << r.out;
}

}  // namespace
}  // namespace zv
