// The hub's in-round operations: round start with its 3-2-1 countdown, pause, and the
// how-to-play panel's effect on the time scale.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "round_hub_fixture.h"

namespace zv {
namespace {

using testing::RoundHub;

// Which countdown digit shows: 3, 2, 1, or 0 for none.
int DigitShown(const GameManager& gm) {
  // Tested from 3 downwards, so if several digits were active the highest would be reported.
  if (gm.Timer3->ActiveSelf()) return 3;
  if (gm.Timer2->ActiveSelf()) return 2;
  if (gm.Timer1->ActiveSelf()) return 1;
  return 0;
}

// Checks on both sides of each change: 3 at the start, 2 at 0.7 s, 1 at 1.35 s, still counting at
// 1.85 s and started at 2.0 s. The margins around 1.95 s leave room for whole frames.
TEST(RoundStart, ResetsTheHudAndCountsDownForOnePointNineFiveSeconds) {
  RoundHub hub;
  GameManager& gm = *hub.hub;
  // Leftovers of an earlier round, so that each reset by StartGameplay can be observed.
  gm.txtScore->SetText("350");
  gm.TimerFiller->SetFillAmount(0.2f);
  gm.GameStarted = true;

  gm.StartGameplay();
  EXPECT_EQ(gm.txtScore->GetText(), "0");
  EXPECT_FLOAT_EQ(gm.TimerFiller->GetFillAmount(), 1);
  EXPECT_TRUE(hub.Shown("//GameplayPanel"));
  EXPECT_FALSE(gm.GameStarted);
  EXPECT_TRUE(hub.Shown("//StartTimerPanel"));
  EXPECT_EQ(DigitShown(gm), 3);

  hub.Seconds(0.7f);
  EXPECT_EQ(DigitShown(gm), 2);
  hub.Seconds(0.65f);
  EXPECT_EQ(DigitShown(gm), 1);
  hub.Seconds(0.5f);  // 1.85 s
  EXPECT_FALSE(gm.GameStarted);
  EXPECT_EQ(hub.Plays("GameStart"), 0);
  hub.Seconds(0.15f);  // 2.0 s
  EXPECT_TRUE(gm.GameStarted);
  EXPECT_EQ(hub.Plays("GameStart"), 1);
  EXPECT_FALSE(hub.Shown("//StartTimerPanel"));
  EXPECT_EQ(DigitShown(gm), 0);
}

// One second runs before the pause and the three paused seconds count for nothing. After resuming,
// 0.85 s makes 1.85 s, still short of the start, and another 0.15 s makes 2.0 s.
TEST(RoundStart, PauseHoldsTheCountdown) {
  RoundHub hub;
  GameManager& gm = *hub.hub;
  gm.StartGameplay();
  hub.Seconds(1.0f);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  EXPECT_TRUE(hub.Shown("//PausePanel"));
  EXPECT_EQ(hub.scene.TimeScale(), 0);
  hub.Seconds(3.0f);
  EXPECT_FALSE(gm.GameStarted);
  EXPECT_EQ(DigitShown(gm), 2);

  // The HUD and the pause card both have a button named btnPause; the longer path picks the one on
  // the card.
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));  // resume
  EXPECT_FALSE(hub.Shown("//PausePanel"));
  EXPECT_EQ(hub.scene.TimeScale(), 1);
  hub.Seconds(0.85f);
  EXPECT_FALSE(gm.GameStarted);
  hub.Seconds(0.15f);
  EXPECT_TRUE(gm.GameStarted);
}

// Closing the panel restores the scale that fits the state beneath it: 1 for a running round, but
// still 0 when the round was already paused. Outside a round the scale is never touched.
TEST(HowToPlay, StopsTimeOnlyDuringARoundAndNotOverThePause) {
  struct Case {
    const char* name;
    bool roundRunning;
    bool paused;
    float scaleWhileShown;
    float scaleAfterClose;
  };
  const Case cases[] = {
      {"hub or start screen", false, false, 1, 1},
      {"during a round", true, false, 0, 1},
      {"during a round, paused", true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoundHub hub;
    GameManager& gm = *hub.hub;
    GameObject* panel = hub.scene.CreateObject("HowToPlayPanel", hub.canvas);
    panel->SetActive(false);
    gm.HowToPlayPanel = panel;
    // Set directly, without a countdown, because only the flag matters for this case.
    gm.GameStarted = c.roundRunning;
    if (c.paused) gm.btnPause();

    // Counted after btnPause, so the expected two clicks are those of opening and closing the
    // panel.
    const int clicks = hub.Plays("Click");
    gm.btnHowToPlay();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(hub.scene.TimeScale(), c.scaleWhileShown);
    gm.btnHowToPlay();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(hub.scene.TimeScale(), c.scaleAfterClose);
    EXPECT_EQ(hub.Plays("Click"), clicks + 2);
  }
}

TEST(HowToPlay, ReplayRestartsTheTutorialAnimationFromItsFirstFrame) {
  RoundHub hub;
  GameObject* panel = hub.scene.CreateObject("HowToPlayPanel", hub.canvas);
  GameObject* art = hub.scene.CreateObject("TutorialAnim", hub.scene.CreateObject("Card", panel));
  auto* animator = art->AddComponent<Animator>();
  // The scale grows from 1 to 3 over a two-second clip. Half a second in, the normalized time is
  // about 0.25, clearly away from the start.
  animator->SetController(AnimatorController::Single(ClipBuilder("Tap", 2).Loop().Scale("", {{0, 1}, {2, 3}}).Build()));
  hub.hub->HowToPlayPanel = panel;
  hub.Seconds(0.5f);
  ASSERT_GT(animator->NormalizedTime(), 0.2f);

  hub.hub->replayAnimation();
  // No frame runs between the replay and these checks, so the first pose has to be applied at once
  // and not on the next update.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
  EXPECT_FLOAT_EQ(art->LocalScale().x, 1);
  EXPECT_EQ(hub.Plays("Click"), 1);
}

}  // namespace
}  // namespace zv
