// The back key through the whole app: it closes the top panel, pauses and resumes a round, and
// leaves a training game's screens for the hub; on the hub it does nothing.
#include <gtest/gtest.h>

#include "app/game_descriptor.h"
#include "app/game_host.h"
#include "hub/level_selection.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "support/full_app.h"

namespace zv {
namespace {

class BackKeyTest : public ::testing::Test {
 protected:
  void Back() {
    Input::Of(app.scene).KeyBack();
    app.Frames(1);
  }
  bool Shown(const Ref<GameObject>& object) const { return object && object->ActiveInHierarchy(); }
  // The first built training game that plays a clocked round from a start screen (one with a row
  // in the round tables).
  void OpenTrainingGame() {
    const GameDescriptor* training = nullptr;
    for (const GameDescriptor* game : GameDescriptors())
      if (!training && game->build && game->card.currentGame != 0 && game->tableRow != kNoTableRow) training = game;
    ASSERT_NE(training, nullptr);
    app.Hub().SelectGame(*Resources::Load(training->card.resource));
    app.Frames(2);
  }

  testing::FullApp app;
};

TEST_F(BackKeyTest, ClosesPanelsOnTheHubAndOtherwiseDoesNothing) {
  GameManager& hub = app.Hub();
  hub.btnSettingsShow();
  hub.btnImprovement();
  app.Frames(1);
  Back();
  EXPECT_FALSE(Shown(hub.ImprovementPanel));
  EXPECT_TRUE(Shown(hub.SettingsPanel));
  Back();
  app.Seconds(0.3f);  // the slide-out
  EXPECT_FALSE(Shown(hub.SettingsPanel));

  hub.ShowMessage("Coming soon");
  Back();
  EXPECT_FALSE(Shown(hub.MessagePanel));

  Back();  // nothing left to close
  EXPECT_TRUE(Shown(hub.MainMenu));
  EXPECT_EQ(app.scene.TimeScale(), 1.0f);
}

TEST_F(BackKeyTest, PausesAndResumesARoundAndLeavesTheGameFromItsScreens) {
  GameManager& hub = app.Hub();
  OpenTrainingGame();
  LevelSelection* selection = LevelSelection::Instance.Get();
  ASSERT_NE(selection, nullptr);

  selection->btnStartGameWithoutLevel();
  app.Frames(1);
  Back();  // during the countdown: the round starts as planned
  EXPECT_FALSE(Shown(hub.PausePanel));
  app.Seconds(2.1f);
  ASSERT_TRUE(hub.GameStarted);

  Back();
  EXPECT_TRUE(Shown(hub.PausePanel));
  EXPECT_EQ(app.scene.TimeScale(), 0.0f);
  Back();
  EXPECT_FALSE(Shown(hub.PausePanel));
  EXPECT_EQ(app.scene.TimeScale(), 1.0f);

  app.Seconds(91);  // the clock runs out
  ASSERT_TRUE(Shown(selection->LevelFinishPanel));
  Back();
  app.Frames(1);
  EXPECT_TRUE(Shown(hub.MainMenu));
  EXPECT_FALSE(hub.currentGame);

  OpenTrainingGame();  // and from the start screen
  Back();
  app.Frames(1);
  EXPECT_TRUE(Shown(hub.MainMenu));
  EXPECT_FALSE(hub.currentGame);
}

// A game with screens of its own that counts the presses its back handler gets.
class CountsBacks : public Component {
 public:
  int backs = 0;

 protected:
  void Awake() override {
    if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { ++backs; });
  }
};

TEST_F(BackKeyTest, AGamesBackHandlerGetsOnlyThePressesTheHubsOverlaysLeave) {
  GameManager& hub = app.Hub();
  Resources::Register("BackKeyTestPuzzle", [](GameObject* parent) {
    GameObject* root = parent->GetScene().CreateObject("BackKeyTestPuzzle", parent);
    root->AddComponent<CountsBacks>();
    return root;
  });
  hub.SelectGameFromResource("BackKeyTestPuzzle");
  app.Frames(1);
  Ref<CountsBacks> game = hub.currentGame->GetComponent<CountsBacks>();
  ASSERT_TRUE(game);

  Back();
  EXPECT_EQ(game->backs, 1);

  hub.ShowMessage("Coming soon");
  Back();  // the message takes it
  EXPECT_FALSE(Shown(hub.MessagePanel));
  EXPECT_EQ(game->backs, 1);

  hub.LoadingSplash->SetActive(true);
  Back();  // nothing happens behind the loading cover
  EXPECT_EQ(game->backs, 1);
  hub.LoadingSplash->SetActive(false);

  game->Object().SetActive(false);
  Back();  // an inactive game's handler is not called
  EXPECT_EQ(game->backs, 1);
  game->Object().SetActive(true);
  Back();
  EXPECT_EQ(game->backs, 2);

  hub.btnBackToMainMenu();
  app.Frames(1);
  EXPECT_FALSE(game);
  Back();  // the hub itself: nothing to do, and the destroyed game's handler is gone
  EXPECT_TRUE(Shown(hub.MainMenu));
  Resources::Unregister("BackKeyTestPuzzle");
}

}  // namespace
}  // namespace zv
