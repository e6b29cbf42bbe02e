// The 24 how-to-play panels: registry order and lookup, each panel's parts, the looping
// illustrations (also under a paused clock), and the replay and close buttons through the hub.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game_manager.h"
#include "app/how_to_play_panels.h"
#include "app/sound_manager.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/services/shared_sounds.h"
#include "platform/ui/button.h"
#include "support/app_test_scene.h"

namespace zv {
namespace {

// Holds what the panel tests share. `app` is declared before `panels`, so the scene and its canvas
// exist by the time the constructor body builds the panels on that canvas.
class HowToPlayPanelsTest : public ::testing::Test {
 protected:
  HowToPlayPanelsTest() { panels = BuildHowToPlayPanels(app.canvas); }

  // Gives null when the panel, its TutorialAnim object or the Animator is missing, so a test can
  // assert on the result instead of crashing.
  static Animator* AnimatorOf(GameObject* panel) {
    GameObject* anim = panel ? panel->FindDeep("TutorialAnim") : nullptr;
    return anim ? anim->GetComponent<Animator>() : nullptr;
  }
  // Unlike AnimatorOf this checks nothing on the way, so call it only for a panel known to have
  // both TutorialAnim and its Finger child.
  static Vec2 FingerOf(GameObject* panel) {
    return panel->FindDeep("TutorialAnim")->FindChild("Finger")->Rect()->AnchoredPosition();
  }
  // A running total since the scene was made; tests take it before a tap and expect it to be one
  // higher afterwards.
  int Clicks() const { return app.Plays(kSoundClick); }

  testing::AppTestScene app;
  HowToPlayPanels* panels = nullptr;
};

// Game numbers start at 1 while the panel and name lists start at 0, so game 21 is found at index
// 20.
TEST_F(HowToPlayPanelsTest, BuildsTheTwentyFourPanelsInGameOrderHiddenWithTheirParts) {
  EXPECT_EQ(HowToPlayPanels::Instance.Get(), panels);
  EXPECT_EQ(panels->Object().Name(), "HowToPlayPanels");
  // Stops here on a mismatch, because the loop below indexes the panel list by position.
  ASSERT_EQ(panels->panels.size(), HowToPlayPanelNames().size());
  for (int game = 1; game <= 24; ++game) {
    SCOPED_TRACE(HowToPlayPanelNames()[game - 1]);
    GameObject* panel = panels->PanelFor(game);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, panels->panels[game - 1].Get());
    EXPECT_EQ(panel->Name(), HowToPlayPanelNames()[game - 1]);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_NE(AnimatorOf(panel), nullptr);
    for (const char* button : {"replayAnimation", "btnHowToPlay"}) {
      GameObject* o = panel->FindDeep(button);
      EXPECT_TRUE(o && o->GetComponent<Button>()) << button;
    }
    // Title and two to four instruction lines, all translated labels.
    for (const char* label : {"Title", "Line1", "Line2"}) {
      GameObject* o = panel->FindDeep(label);
      EXPECT_TRUE(o && o->GetComponent<ChangeText>()) << label;
    }
    // Line1 and Line2 must exist and Line5 must not; Line3 and Line4 are left open, which gives
    // the range of two to four lines.
    EXPECT_EQ(panel->FindDeep("Line5"), nullptr);
  }
}

// 0 and 25 are the values just outside the valid range; -1 and 1000 lie further out.
TEST_F(HowToPlayPanelsTest, PanelForOutsideOneToTwentyFourIsNull) {
  for (int game : {-1, 0, 25, 1000}) EXPECT_EQ(panels->PanelFor(game), nullptr) << game;
}

TEST_F(HowToPlayPanelsTest, EveryIllustrationLoopsMovesItsFingerAndAnimatesOnlyItsOwnProps) {
  for (int game = 1; game <= 24; ++game) {
    SCOPED_TRACE(HowToPlayPanelNames()[game - 1]);
    GameObject* panel = panels->PanelFor(game);
    Animator* animator = AnimatorOf(panel);
    ASSERT_NE(animator, nullptr);
    const AnimationClip& clip = *animator->Controller()->States().at(0).clip;
    EXPECT_TRUE(clip.loop);
    GameObject* stage = &animator->Object();
    // Track paths are resolved from the animator's own object, so a path that finds nothing there
    // names a prop this panel does not have.
    for (const AnimationTrack& track : clip.tracks) EXPECT_NE(stage->Find(track.path), nullptr) << track.path;

    // One frame runs with the panel shown before the finger's position is read, so `before` is
    // taken from the playing clip.
    panel->SetActive(true);
    app.Frames(1);
    const Vec2 before = FingerOf(panel);
    bool fingerMoved = false;
    // Half-second steps cover at least the whole clip: a length of 6 gives 12 steps, and 6.2 gives
    // 13 steps or 6.5 seconds. One sample that differs from `before` is enough.
    for (float t = 0; t < clip.length; t += 0.5f) {
      app.Seconds(0.5f);
      fingerMoved = fingerMoved || FingerOf(panel) != before;
    }
    EXPECT_TRUE(fingerMoved);
    // Past the end it starts over instead of stopping.
    app.Seconds(1);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_GT(animator->NormalizedTime(), 0);
    panel->SetActive(false);
  }
}

// The clip gets one frame at normal speed to start. The time is read only after the scale is 0, so
// whatever it gains in the next half second was gained during the pause.
TEST_F(HowToPlayPanelsTest, IllustrationKeepsPlayingWhileTheRoundIsPaused) {
  GameObject* panel = panels->PanelFor(21);
  panel->SetActive(true);
  app.Frames(1);
  app.scene.SetTimeScale(0);
  const float start = AnimatorOf(panel)->NormalizedTime();
  app.Seconds(0.5f);
  EXPECT_GT(AnimatorOf(panel)->NormalizedTime(), start);
}

// Adds the sound manager and hub that the buttons work through. The base constructor has already
// built the panels, so this one can pick the MCQ panel by its enum value. It sets the hub's
// HowToPlayPanel by hand, since no game is opened here.
class HowToPlayButtonsTest : public HowToPlayPanelsTest {
 protected:
  HowToPlayButtonsTest() {
    app.scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    gm = app.scene.CreateObject("mainmenu", app.canvas)->AddComponent<GameManager>();
    app.Frames(1);
    panel = panels->PanelFor(static_cast<int>(CurrentGame::MCQ));
    gm->HowToPlayPanel = panel;
    panel->SetActive(true);
    app.Frames(1);
  }

  GameManager* gm = nullptr;
  GameObject* panel = nullptr;
};

TEST_F(HowToPlayButtonsTest, ReplayRestartsTheIllustrationFromItsFirstFrame) {
  Animator* animator = AnimatorOf(panel);
  // The fixture has already run a frame with the panel shown, so this pose may lie slightly past
  // time zero. That is why the position check after the replay allows a distance of 2.
  const Vec2 firstFrame = FingerOf(panel);
  app.Seconds(1.5f);
  // If the finger had not left its first position, the checks after the tap could not tell a
  // restart from no restart.
  ASSERT_NE(FingerOf(panel), firstFrame);
  const int clicks = Clicks();

  ASSERT_TRUE(app.Tap("//replayAnimation"));
  // The tap's frame has already advanced the restarted clip by one frame.
  const float oneFrame = testing::AppTestScene::kFrame / animator->Controller()->States()[0].clip->length;
  // `oneFrame` is one frame as a share of the clip length, the same unit as NormalizedTime; the
  // extra one percent absorbs float rounding.
  EXPECT_LE(animator->NormalizedTime(), oneFrame * 1.01f);
  EXPECT_LT(Vec2::Distance(FingerOf(panel), firstFrame), 2.0f);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(panel->ActiveSelf());
}

// The panel has to be hidden by the time Tap returns, as no further frame is run before the check.
TEST_F(HowToPlayButtonsTest, CloseButtonHidesThePanel) {
  const int clicks = Clicks();
  ASSERT_TRUE(app.Tap("//btnHowToPlay"));
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(Clicks(), clicks + 1);
}

}  // namespace
}  // namespace zv
