// Starts that make no request: no network, or the stored file read instead (fake HTTP client,
// which records every request).
#include <gtest/gtest.h>

#include "hub/remote/remote_app.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

using testing::RemoteApp;
using testsupport::WriteFile;
using Names = std::vector<std::string>;

constexpr const char* kUrl = "https://config.example/ZorvexRC_Android.json";
constexpr const char* kMemoryPathsLast =
    R"({"ShowFitTest": "false", "MemoryPaths": 4, "RemindMatrix": 0, "RecallBall": 1,
        "ShapeJudgment": 2, "QuickThinking": 3})";

// Prepares everything that Build will read, but leaves the call to each test, which first adjusts
// reachability, stored files or configuration.
class RemoteOfflineTest : public ::testing::Test {
 protected:
  RemoteOfflineTest() : app(RemoteApp::Http::Fake) {
    app.config.remoteConfigUrl = kUrl;
    // A valid answer is waiting at the address, so an unwanted request would be recorded and would
    // also reorder the memory games.
    app.Fakes().http->Serve(kUrl, kMemoryPathsLast);
    app.Settings().SetString("ShowFitTest", "from an earlier run");
  }
  RemoteApp app;
};

// The stored Remote.json is valid yet ignored: being offline does not fall back to the last
// download. The default replaces the earlier setting, whereas a failed download leaves it alone.
TEST_F(RemoteOfflineTest, WithoutNetworkKeepsTheOrderWritesTheDefaultAndMakesNoRequest) {
  app.Fakes().reachability->SetReachable(false);
  WriteFile(app.data / "Remote.json", kMemoryPathsLast);
  app.Build();

  EXPECT_TRUE(app.Fakes().http->Requests().empty());
  EXPECT_EQ(app.ShowFitTest(), "true");
  EXPECT_EQ(app.ListOrder(RemoteList::Memory).front(), "MemoryPaths");
}

TEST_F(RemoteOfflineTest, LoadInternallyAppliesTheStoredFileWithoutARequest) {
  app.config.remoteConfigLoadInternally = true;
  WriteFile(app.data / "RemoteIOS.json", kMemoryPathsLast);
  // A decoy: loading internally reads RemoteIOS.json, and a read of the downloaded file's name
  // would show up in ShowFitTest.
  WriteFile(app.data / "Remote.json", R"({"ShowFitTest": "not this one"})");
  app.Build();

  EXPECT_TRUE(app.Fakes().http->Requests().empty());
  EXPECT_EQ(app.ShowFitTest(), "false");
  EXPECT_EQ(app.ListOrder(RemoteList::Memory),
            (Names{"RemindMatrix", "RecallBall", "ShapeJudgment", "QuickThinking", "MemoryPaths",
                   "CoffeeMaker"}));
}

// A missing file counts as having no configuration, so the default is written; a file that exists
// but is refused leaves the setting as it was.
TEST_F(RemoteOfflineTest, AMissingStoredFileWritesTheDefault) {
  app.config.remoteConfigLoadInternally = true;
  app.Build();

  EXPECT_TRUE(app.Fakes().http->Requests().empty());
  EXPECT_EQ(app.ShowFitTest(), "true");
  EXPECT_EQ(app.ListOrder(RemoteList::Memory).front(), "MemoryPaths");
}

// Entries are paired with buttons by list order: each button must be the one its key names.
TEST_F(RemoteOfflineTest, EachListHoldsTheButtonsOfItsKeysInKeyOrder) {
  app.Fakes().reachability->SetReachable(false);
  app.Build();

  for (RemoteList list : kRemoteListOrder) {
    SCOPED_TRACE(RemoteListName(list));
    Names buttons, keys;
    for (const Ref<GameObject>& button : GamesPositioningByServer::instance->List(list))
      buttons.push_back(button ? button->Name() : "<gone>");
    // A default record is enough because only the keys and their order are compared, not the
    // positions.
    for (const RemotePosition& entry : ListPositions(RemoteConfigRecord{}, list)) keys.push_back(entry.key);
    EXPECT_EQ(buttons, keys);
  }
}

TEST_F(RemoteOfflineTest, WithoutADataFolderKeepsTheDefaults) {
  // The constructor of RemoteApp has already set a folder, so it is cleared again before Build.
  // The network stays reachable, so the missing folder alone prevents the request.
  app.config.dataDir.clear();
  app.Build();

  EXPECT_TRUE(app.Fakes().http->Requests().empty());
  EXPECT_EQ(app.ShowFitTest(), "true");
}

}  // namespace
}  // namespace zv
