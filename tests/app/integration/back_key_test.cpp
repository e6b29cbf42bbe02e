// The back key through the whole app: it closes the top panel, pauses and resumes a round, and
// leaves a training game's screens for the hub; on the hub it does nothing.
#include <gtest/gtest.h>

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
  void OpenTrueFalse() {
    app.Hub().SelectGame(*Resources::Load("TrueFalse"));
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
  OpenTrueFalse();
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

  OpenTrueFalse();  // and from the start screen
  Back();
  app.Frames(1);
  EXPECT_TRUE(Shown(hub.MainMenu));
  EXPECT_FALSE(hub.currentGame);
}

}  // namespace
}  // namespace zv
