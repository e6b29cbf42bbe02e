// Downloads from a real HTTPS server on 127.0.0.1 (its throw-away certificate trusted through the
// CA setting) with the real libcurl client.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hub/remote/remote_app.h"
#include "support/local_https_server.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

using testing::RemoteApp;
using testsupport::LocalHttpsServer;
using testsupport::ReadFile;
using testsupport::WriteFile;
using Names = std::vector<std::string>;

// The example of the game order: Memory Paths to 4, the other memory games to 0..3 in list order;
// the categories reversed.
const std::string kGoodFile = R"({"ShowFitTest": "false",
  "Memory": "4", "NewGames": "3", "Speed": "2", "Focus": "1", "Math": "0",
  "MemoryPaths": 4, "RemindMatrix": 0, "RecallBall": 1, "ShapeJudgment": 2, "QuickThinking": 3,
  "DrawOneLine": 99, "SomethingNew": [1, 2]})";

// One server serves the whole suite, since its answers are fixed and no test changes them. Each
// test builds its own RemoteApp with its own data folder, so nothing stored by one test reaches
// the next.
class RemoteDownloadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Owned by the suite through a raw static pointer: created before the first test, deleted in
    // TearDownTestSuite. The fixture's static helpers read it, so they work only between those two
    // calls.
    server = new LocalHttpsServer();
    const auto json = std::vector<std::string>{"Content-Type: application/json"};
    server->AddResponse("ZorvexRC_Android.json", "200 OK", kGoodFile, json);
    // "top" and "2.0" are strings that fail the strict integer parse, while "4" and "0" pass. No
    // game key is present at all, so this one file covers both skipped categories and games that
    // fall back to zero.
    server->AddResponse("partial.json", "200 OK",
                        R"({"ShowFitTest": "true", "Memory": "top", "NewGames": "2.0", "Speed": "4",
                            "Focus": "0"})",
                        json);
    server->AddResponse("not-json.json", "200 OK", "{\"ShowFitTest\": \"true\",", json);
    server->AddResponse("array.json", "200 OK", "[1, 2, 3]", json);
    // About 10 KB of balanced brackets, far smaller than the body of huge.json, so the nesting and
    // not the size is what gets it refused.
    server->AddResponse("too-deep.json", "200 OK",
                        R"({"ShowFitTest": "false", "x": )" + std::string(5000, '[') +
                            std::string(5000, ']') + "}",
                        json);
    server->AddResponse("fit-test-bool.json", "200 OK", R"({"ShowFitTest": true})", json);
    server->AddResponse("game-as-text.json", "200 OK", R"({"MemoryPaths": "4"})", json);
    server->AddResponse("game-as-float.json", "200 OK", R"({"TrueFalse": 1.5})", json);
    // The memory list shows six buttons, so its positions run from 0 to 5 and 6 is the first value
    // beyond the end.
    server->AddResponse("game-too-far.json", "200 OK", R"({"MemoryPaths": 6})", json);
    // Good entries before the bad one: nothing of the file is applied.
    server->AddResponse("game-negative.json", "200 OK",
                        R"({"ShowFitTest": "false", "Memory": "4", "MemoryPaths": 4, "Billing": -1})",
                        json);
    // Category positions are text and game positions are numbers. The 2 would be in range as "2",
    // so only its JSON type is wrong here, and that refuses the whole file instead of skipping the
    // entry.
    server->AddResponse("category-as-number.json", "200 OK",
                        R"({"ShowFitTest": "false", "MemoryPaths": 4, "NewGames": 2})", json);
    server->AddResponse("category-too-far.json", "200 OK", R"({"Math": "5"})", json);
    // Well-formed JSON with an acceptable ShowFitTest: the 70 KB of padding is the only thing that
    // can make the download fail.
    server->AddResponse("huge.json", "200 OK",
                        R"({"ShowFitTest": "false", "pad": ")" + std::string(70 * 1024, 'x') +
                            R"("})",
                        json);
    server->AddResponse("missing.json", "404 Not Found", "no such file");
    // The body is the good file on purpose. If the client looked at the body before the status,
    // the hub would be reordered and the test would notice.
    server->AddResponse("broken.json", "500 Internal Server Error", kGoodFile);
    // The target names the good file on the server's own port but with the http scheme, so the
    // redirect has to be rejected for leaving HTTPS. The port is known only once the server
    // exists, hence the string built at run time.
    server->AddResponse("to-http.json", "302 Found", "",
                        {"Location: http://127.0.0.1:" + std::to_string(server->Port()) +
                         "/ZorvexRC_Android.json"});
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  // A fatal failure in SetUp skips the test body, so a server that could not start is reported by
  // its own message and not as a string of download errors.
  void SetUp() override { ASSERT_EQ(server->StartError(), ""); }

  // An app that downloads `name` from the server at start, trusting its certificate.
  static void Configure(RemoteApp& app, const std::string& name) {
    // Has to run before Build, which hands the configuration to the app and starts the download
    // within the same call.
    app.config.remoteConfigUrl = server->Url(name);
    app.config.remoteConfigCaFile = server->CertFile().string();
  }

  static LocalHttpsServer* server;
};

LocalHttpsServer* RemoteDownloadTest::server = nullptr;

TEST_F(RemoteDownloadTest, AGoodFileReordersTheHubAndWritesShowFitTest) {
  RemoteApp app(RemoteApp::Http::Curl);
  Configure(app, "ZorvexRC_Android.json");
  app.Build();

  // MemoryPaths lands on index 4 behind the four games numbered 0 to 3. CoffeeMaker has no entry
  // in the file and still ends last. The unknown keys and the 99 for DrawOneLine do not get the
  // file refused.
  EXPECT_EQ(app.ListOrder(RemoteList::Memory),
            (Names{"RemindMatrix", "RecallBall", "ShapeJudgment", "QuickThinking", "MemoryPaths",
                   "CoffeeMaker"}));
  EXPECT_EQ(app.ListOrder(RemoteList::Category),
            (Names{"Math", "Focus", "Speed", "NewGames", "Memory"}));
  EXPECT_EQ(app.ShowFitTest(), "false");
  // The stored copy is compared byte for byte: the body is kept as received, not written out again
  // from the parsed values.
  EXPECT_EQ(ReadFile(app.data / "Remote.json"), kGoodFile);
  EXPECT_EQ(app.Find("remote")->GetComponent<RemoteConfigs>()->remoteConfig.GamePosition("MemoryPaths"), 4);
}

// The categories start as Memory, NewGames, Speed, Focus, Math. Moving Speed to 4 gives Memory,
// NewGames, Focus, Math, Speed, and moving Focus to 0 then gives the expected order. The moves are
// applied one after another, so each later one shifts what the earlier ones placed.
TEST_F(RemoteDownloadTest, BadCategoryValuesSkipOnlyTheirEntryAndMissingGameKeysReadZero) {
  RemoteApp app(RemoteApp::Http::Curl);
  Configure(app, "partial.json");
  app.Build();

  // "Memory" and "NewGames" are not decimal integers, "Math" is missing: only Speed and Focus move.
  EXPECT_EQ(app.ListOrder(RemoteList::Category),
            (Names{"Focus", "Memory", "NewGames", "Math", "Speed"}));
  // Every maths game goes to position 0 in turn, which reverses the list.
  EXPECT_EQ(app.ListOrder(RemoteList::Math),
            (Names{"InsectSmasher", "TrueFalse", "MCQ", "DodirTwist", "Billing", "SpaceShapes"}));
  EXPECT_EQ(app.ShowFitTest(), "true");
}

// Runs every bad answer against one app. Each case adds a fresh RemoteConfigs object, plants a
// good stored file and a marker setting, lets the download settle, then checks the warning, the
// order, the setting and the file.
TEST_F(RemoteDownloadTest, HostileAnswersKeepTheOrderAndSettingsAndDeleteTheStoredFile) {
  testsupport::SilentTcpServer silent;
  struct Case {
    const char* what;
    std::string url;
    const char* log;  // part of the warning line
    // When false, caFile stays unset, so the server's throw-away certificate has nothing to vouch
    // for it and the TLS handshake fails.
    bool trusted = true;
    bool slow = false;  // the answer takes seconds: frames must run on meanwhile
  };
  const std::string port = std::to_string(server->Port());
  const Case cases[] = {
      {"not JSON", server->Url("not-json.json"), "refusing Remote.json"},
      {"not an object", server->Url("array.json"), "not a JSON object"},
      {"nested too deep", server->Url("too-deep.json"), "refusing Remote.json"},
      {"ShowFitTest not a string", server->Url("fit-test-bool.json"), "\"ShowFitTest\" is not a string"},
      {"game position as text", server->Url("game-as-text.json"), "\"MemoryPaths\" is not a whole number"},
      {"game position as float", server->Url("game-as-float.json"), "\"TrueFalse\" is not a whole number"},
      {"game position too far", server->Url("game-too-far.json"), "\"MemoryPaths\" position 6 is outside 0..5"},
      {"negative position", server->Url("game-negative.json"), "\"Billing\" position -1 is outside"},
      {"category position too far", server->Url("category-too-far.json"), "\"Math\" position 5 is outside 0..4"},
      {"category position as number", server->Url("category-as-number.json"), "\"NewGames\" is not a string"},
      {"body over the cap", server->Url("huge.json"), "failed"},
      {"404", server->Url("missing.json"), "status 404"},
      {"500", server->Url("broken.json"), "status 500"},
      {"redirect to plain HTTP", server->Url("to-http.json"), "failed"},
      {"untrusted certificate", server->Url("ZorvexRC_Android.json"), "failed", false},
      {"time-out", "https://127.0.0.1:" + std::to_string(silent.Port()) + "/x.json", "failed", true, true},
      {"plain HTTP address", "http://127.0.0.1:" + port + "/ZorvexRC_Android.json", "not an https:// address"},
  };

  RemoteApp app(RemoteApp::Http::Curl);
  app.Fakes().reachability->SetReachable(false);  // the app's own start keeps the defaults
  app.Build();
  app.Fakes().reachability->SetReachable(true);
  // Taken once, before the loop. Since no case may move a button, a change leaking out of one case
  // also fails the cases after it.
  const auto builtIn = app.HubOrder();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Neither the "true" that is written as default nor the "false" of the served files, so a
    // write of either kind would show.
    app.Settings().SetString("ShowFitTest", "from an earlier run");
    // Planting the good file makes two things visible: its absence afterwards proves a deletion,
    // and a fallback to it would change the order.
    WriteFile(app.data / "Remote.json", kGoodFile);
    auto* remote = app.scene.CreateObject(std::string("remote ") + c.what)->AddComponent<RemoteConfigs>();
    // The fields are filled in before another frame runs; Settle's first frame comes only after
    // the object is completely configured.
    remote->dataDir = app.data.Path();
    remote->url = c.url;
    // One-second limits let the silent server's case end long before the 20-second deadline in
    // Settle.
    remote->httpOptions.timeoutSeconds = 1;
    remote->httpOptions.connectTimeoutSeconds = 1;
    if (c.trusted) remote->httpOptions.caFile = server->CertFile().string();

    ::testing::internal::CaptureStderr();
    if (c.slow) {
      app.Frames(5);  // the request runs off the main thread: the frames do not wait for it
      EXPECT_TRUE(remote->Busy());
    }
    app.Settle(*remote);
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(log.find(c.log), std::string::npos) << log;
    EXPECT_EQ(app.HubOrder(), builtIn);
    EXPECT_EQ(app.ShowFitTest(), "from an earlier run");
    EXPECT_FALSE(std::filesystem::exists(app.data / "Remote.json"));
  }
}

}  // namespace
}  // namespace zv
