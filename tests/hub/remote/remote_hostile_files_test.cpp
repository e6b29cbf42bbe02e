// Hostile stored configuration files (read with loadInternally, no request): each is refused or
// its unknown value ignored with one warning, and the app runs on with what it had.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/game_manager.h"
#include "hub/remote/remote_app.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

using testing::RemoteApp;
using testsupport::WriteFile;
namespace fs = std::filesystem;

// A fragment without braces, so a case can put its own ShowFitTest entry in front and still form
// one object.
constexpr const char* kOrder = R"("MemoryPaths": 4, "RemindMatrix": 0, "RecallBall": 1, "ShapeJudgment": 2, "QuickThinking": 3)";

// Counts occurrences, not line breaks: the search resumes one character after each hit, so two
// warnings on the same line give 2.
std::size_t CountLines(const std::string& log, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++count;
  return count;
}

struct Hostile {
  const char* name;
  std::function<void(const fs::path&)> make;
  bool orderApplied;  // only the unknown ShowFitTest value is ignored
};

TEST(RemoteHostileFiles, EachIsRefusedWithOneWarningAndTheAppRuns) {
  const std::string deep = std::string(65000, '[') + std::string(65000, ']');
  std::string manyValues = R"({"ShowFitTest": "false", "pad": [)";
  // The first element gets no comma, which keeps the array well formed: 20,000 zeros in 39,999
  // characters, so the number of values is the unusual part, not the syntax.
  for (int i = 0; i < 20000; ++i) manyValues += i ? ",0" : "0";
  manyValues += "]}";
  const Hostile cases[] = {
      {"deep nesting", [&](const fs::path& p) { WriteFile(p, R"({"ShowFitTest": "false", "x": )" + deep + "}"); }, false},
      {"huge count", [&](const fs::path& p) { WriteFile(p, manyValues); }, false},
      {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, false},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false},
      {"huge entry",
       [](const fs::path& p) { WriteFile(p, R"({"ShowFitTest": ")" + std::string(60000, 't') + R"("})"); }, false},
      {"invalid UTF-8", [](const fs::path& p) { WriteFile(p, "{\"ShowFitTest\": \"fa\xc3\x28lse\"}"); }, false},
      {"NUL in ShowFitTest",
       [](const fs::path& p) { WriteFile(p, std::string(R"({"ShowFitTest": "true\u0000", )") + kOrder + "}"); }, true},
      {"unknown ShowFitTest",
       [](const fs::path& p) { WriteFile(p, std::string(R"({"ShowFitTest": "maybe", )") + kOrder + "}"); }, true},
  };
  for (const Hostile& c : cases) {
    // A new app for each case gives an empty data folder and the built-in order. The file must
    // exist before Build, which reads it.
    RemoteApp app(RemoteApp::Http::Fake);
    app.config.remoteConfigLoadInternally = true;
    // Differs from the "true" written when no configuration is found, so a refused file must not
    // be treated like a missing one.
    app.Settings().SetString("ShowFitTest", "false");
    c.make(app.data / "RemoteIOS.json");
    ::testing::internal::CaptureStderr();
    app.Build();
    // Runs on for another second so that a repeated warning would be counted too.
    app.Seconds(1.0f);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(log, "warning: remote config:"), 1u) << c.name << "\n" << log;
    EXPECT_LT(log.size(), 2000u) << c.name << ": the warning quotes a short excerpt only";
    EXPECT_EQ(app.ShowFitTest(), "false") << c.name;
    EXPECT_EQ(app.ListOrder(RemoteList::Memory).front(), c.orderApplied ? "RemindMatrix" : "MemoryPaths") << c.name;
    EXPECT_TRUE(GameManager::Instance) << c.name << ": the hub runs";
  }
}

}  // namespace
}  // namespace zv
