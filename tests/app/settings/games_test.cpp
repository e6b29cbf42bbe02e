/*
 * Opens, replaces, closes and rebuilds games inside the hub, with small templates in place of real
 * games. A game arrives as a template, by resource name or through a descriptor, and ends up in
 * currentGame while MainMenu is hidden. The descriptor decides whether the hub camera stays on and
 * which button a rebuild presses. Destroyed games are observed through Ref handles, which are
 * expected to be empty a frame later.
 */
#include "app/game_descriptor.h"
#include "app/hub_keys.h"
#include "hub_fixture.h"
#include "platform/core/resources.h"

namespace zv::testing {
namespace {

// A template building an empty UI object named `name`.
Template NamedGame(std::string name) {
  // The name is captured by value because the template runs later, after NamedGame has returned.
  return [name](GameObject* parent) {
    GameObject* o = parent->GetScene().CreateObject(name, parent);
    AddRect(o, {0.5f, 0.5f}, {}, {1080, 1920});
    return o;
  };
}

class GamesTest : public HubFixture {
 protected:
  // The resource registry is reached through static calls and outlives a test, so names left in it
  // would be visible to later tests. The destructor runs even when an ASSERT ends the test early.
  ~GamesTest() override {
    for (const std::string& name : registered_) Resources::Unregister(name);
  }
  void Register(const std::string& name, Template tmpl) {
    Resources::Register(name, std::move(tmpl));
    registered_.push_back(name);
  }

 private:
  std::vector<std::string> registered_;
};

TEST_F(GamesTest, SelectGameReplacesTheOpenGameAndBackToMainMenuRestoresTheHub) {
  Launch();
  // Moves the header image off colour 0, so the closing check on colors[0] shows that going back
  // resets it.
  gm->ChangefadeColor(1);
  gm->SelectGame(NamedGame("SettingsTestTraining"));
  Ref<GameObject> first = gm->currentGame;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Parent(), gm->gameHolder.Get());
  EXPECT_FALSE(Shown(gm->MainMenu));
  EXPECT_TRUE(camera->ActiveSelf()) << "a training game uses the hub's camera";

  Register("SettingsTestOwnCamera", NamedGame("OwnCamera"));
  GameDescriptor ownCamera{.card = {"SettingsTestOwnCamera", "", "", HubCategory::Focus, 7, "SettingsTestOwnCamera", false},
                           .ownCamera = true};
  gm->OpenGame(ownCamera);
  app.Frames(1);
  EXPECT_FALSE(first) << "the replaced game is destroyed";
  EXPECT_FALSE(camera->ActiveSelf()) << "this game's descriptor says it brings its own camera";

  Ref<GameObject> second = gm->currentGame;
  gm->btnBackToMainMenu();
  app.Frames(1);
  EXPECT_FALSE(second);
  EXPECT_TRUE(Shown(gm->MainMenu));
  EXPECT_TRUE(camera->ActiveSelf());
  EXPECT_EQ(gm->FadeImages[0]->color, gm->colors[0]);
}

TEST_F(GamesTest, ResourceGamesOpenByNameAndUnknownNamesKeepTheHub) {
  Launch();
  const int clicks = Clicks();
  // The click is expected even though nothing opens, and the hub stays up with a message over it.
  gm->SelectGameFromResource("NoSuchGame");
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(Shown(gm->MainMenu));
  EXPECT_FALSE(gm->currentGame);
  EXPECT_TRUE(Shown(gm->MessagePanel));
  EXPECT_EQ(TextOf("Canvas/MessagePanel/Card/MessageText"), "Coming soon");
  ASSERT_TRUE(app.Tap("//MessagePanel/Card/OK"));
  EXPECT_FALSE(Shown(gm->MessagePanel));

  // The camera follows the descriptor, not the created object's name.
  Register("SettingsTestPuzzle", NamedGame("SettingsTestPuzzleRoot"));
  gm->SelectGameFromResource("SettingsTestPuzzle");
  ASSERT_TRUE(gm->currentGame);
  EXPECT_EQ(gm->currentGame->Name(), "SettingsTestPuzzleRoot");
  EXPECT_FALSE(Shown(gm->MainMenu));
  EXPECT_TRUE(camera->ActiveSelf()) << "no descriptor lists this resource";

  // Same resource as above, now opened through a descriptor with ownCamera set, which is what
  // turns the hub camera off.
  const GameDescriptor puzzle{.card = {"SettingsTestPuzzle", "", "", HubCategory::NewGames, 0, "SettingsTestPuzzle", false},
                              .ownCamera = true};
  gm->OpenGame(puzzle);
  ASSERT_TRUE(gm->currentGame);
  EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(GamesTest, ARebuiltGameHasItsDeclaredStartButtonPressedHalfASecondLater) {
  Launch();
  int starts = 0;
  Register("SettingsTestRebuilt", [&starts](GameObject* parent) {
    GameObject* root = NamedGame("BallSort")(parent);
    CreateButton(root, "startbutton", "Play")->AddListener([&starts] { ++starts; });
    return root;
  });
  const GameDescriptor rebuilt{.card = {"SettingsTestRebuilt", "", "", HubCategory::NewGames, 0, "SettingsTestRebuilt", false},
                               .rebuildStart = "startbutton"};
  GameManager::IsBallSortRestart = true;
  gm->RebuildGame(rebuilt);
  EXPECT_FALSE(GameManager::IsBallSortRestart);
  EXPECT_TRUE(Shown(gm->LoadingSplash));
  // The delay runs on scaled time, so a second at scale 0 must not use it up. At 60 frames a
  // second, 27 frames are 0.45 s, short of the half second, and 5 more make 0.53 s.
  app.scene.SetTimeScale(0);
  app.Seconds(1);
  app.scene.SetTimeScale(1);
  app.Frames(27);
  EXPECT_EQ(starts, 0);
  app.Frames(5);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(Shown(gm->LoadingSplash));
  EXPECT_EQ(gm->currentGame->Name(), "BallSort");

  // BallSortRestart builds the last resource game again.
  gm->BallSortRestart();
  app.Seconds(0.6f);
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace zv::testing
