#include "app/hub_keys.h"
#include "hub_fixture.h"
#include "platform/core/resources.h"

namespace zv::testing {
namespace {

// A template building an empty UI object named `name`.
Template NamedGame(std::string name) {
  return [name](GameObject* parent) {
    GameObject* o = parent->GetScene().CreateObject(name, parent);
    AddRect(o, {0.5f, 0.5f}, {}, {1080, 1920});
    return o;
  };
}

class GamesTest : public HubFixture {
 protected:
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
  gm->ChangefadeColor(1);
  gm->SelectGame(NamedGame("TrueFalse"));
  Ref<GameObject> first = gm->currentGame;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Parent(), gm->gameHolder.Get());
  EXPECT_FALSE(Shown(gm->MainMenu));
  EXPECT_TRUE(camera->ActiveSelf()) << "a training game uses the hub's camera";

  gm->SelectGame(NamedGame("JoinTheCircles(Clone)"));
  app.Frames(1);
  EXPECT_FALSE(first) << "the replaced game is destroyed";
  EXPECT_FALSE(camera->ActiveSelf()) << "this game brings its own camera";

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
  gm->SelectGameFromResource("NoSuchGame");
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(Shown(gm->MainMenu));
  EXPECT_FALSE(gm->currentGame);
  EXPECT_TRUE(Shown(gm->MessagePanel));
  EXPECT_EQ(TextOf("Canvas/MessagePanel/Card/MessageText"), "Coming soon");
  ASSERT_TRUE(app.Tap("//MessagePanel/Card/OK"));
  EXPECT_FALSE(Shown(gm->MessagePanel));

  Register("SettingsTestTower", NamedGame("TowerOfHanoi"));
  gm->SelectGameFromResource("SettingsTestTower");
  ASSERT_TRUE(gm->currentGame);
  EXPECT_EQ(gm->currentGame->Name(), "TowerOfHanoi");
  EXPECT_FALSE(Shown(gm->MainMenu));
  EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(GamesTest, BallSortRestartPressesTheNewGamesStartButtonHalfASecondLater) {
  Launch();
  int starts = 0;
  Register("ZozuravIvududa", [&starts](GameObject* parent) {
    GameObject* root = NamedGame("BallSort")(parent);
    CreateButton(root, "startbutton", "Play")->AddListener([&starts] { ++starts; });
    return root;
  });
  GameManager::IsBallSortRestart = true;
  gm->BallSortRestart();
  EXPECT_FALSE(GameManager::IsBallSortRestart);
  EXPECT_TRUE(Shown(gm->LoadingSplash));
  app.scene.SetTimeScale(0);
  app.Seconds(1);
  app.scene.SetTimeScale(1);
  app.Frames(27);
  EXPECT_EQ(starts, 0);
  app.Frames(5);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(Shown(gm->LoadingSplash));
  EXPECT_EQ(gm->currentGame->Name(), "BallSort");
}

}  // namespace
}  // namespace zv::testing
