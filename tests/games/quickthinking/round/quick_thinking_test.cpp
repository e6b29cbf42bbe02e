// Quick Thinking: one lit button at a time, taps on lit and unlit buttons, the four lit-time steps
// over a whole untapped round, a button lit again at once, and the round's end, restart and exit
// (nothing lights after them), driven by taps on a headless hub with seeded randomness.
#include <vector>

#include <gtest/gtest.h>

#include "games/training/quickthinking/quick_thinking_game.h"
#include "games/training/quickthinking/quick_thinking_manager.h"
#include "games/training/quickthinking/rules/quick_thinking_rules.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"
#include "hub/round_results.h"

namespace zv {
namespace {

using QuickThinking::ButtonManager;
using QuickThinking::Manager;

// Opens the game and drives it by taps, while the helpers read the lit state straight from the
// manager's buttons. StartRound has to run before a test relies on a lit button.
struct QuickThinkingHub : testing::RoundHub {
  QuickThinkingHub() {
    Open(BuildQuickThinkingGame);
    game = Manager::Instance.Get();
  }

  int ButtonCount() const { return static_cast<int>(game->allButtons.size()); }
  int LitCount() const {
    int lit = 0;
    for (int i = 0; i < ButtonCount(); ++i) lit += game->ButtonAt(i)->isActive;
    return lit;
  }
  // Gives the first lit button, or -1 when all are dark.
  int LitIndex() const {
    for (int i = 0; i < ButtonCount(); ++i)
      if (game->ButtonAt(i)->isActive) return i;
    return -1;
  }
  // The accuracy text of the results screen (filled by every refresh, shown or not).
  std::string Accuracy() const { return LevelSelection::Instance->AccurateTextValue->GetText(); }
  // Takes the button after the lit one and wraps around, so with nine buttons a lit 8 gives 0. It
  // needs at least two buttons: with one it would return the lit button itself.
  int UnlitIndex() const { return (LitIndex() + 1) % ButtonCount(); }
  bool TapButton(int index) { return Tap("//Holder" + std::to_string(index) + "/Button"); }

  // Taps start and runs the countdown: the first button is lit.
  void StartRound() {
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.0f);
    EXPECT_EQ(LitCount(), 0) << "nothing lights during the countdown";
    const int wrong = Plays("Wrong");
    ASSERT_TRUE(TapButton(4));
    EXPECT_EQ(Plays("Wrong"), wrong) << "a tap during the countdown does nothing";
    // With the second above, the explicit waits come to 1.0 + 0.95 - 0.017 + 0.05, about 1.98
    // seconds, by which time the countdown must have lit one button.
    Seconds(0.95f - 1.0f / 60 + 0.05f);
    ASSERT_EQ(LitCount(), 1);
  }

  // Nothing is lit, the counters and the clock are back at the start, the hub's round is over.
  void ExpectReset() const {
    EXPECT_EQ(LitCount(), 0);
    EXPECT_EQ(game->Score, 0);
    EXPECT_EQ(game->TotalTaps, 0);
    EXPECT_EQ(game->RightTaps, 0);
    EXPECT_FLOAT_EQ(game->timer, 90);
    EXPECT_FALSE(hub->GameStarted);
    // The points pop is a child of the game object, so no children means that none outlived the
    // round.
    EXPECT_EQ(game->Object().ChildCount(), 0u);
  }

  Manager* game = nullptr;
};

TEST(QuickThinkingRound, ALitTapScoresAndLightsTheNextAnUnlitTapOnlySoundsWrong) {
  QuickThinkingHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.hub->gameName, 6);
  EXPECT_EQ(hub.ButtonCount(), 9);
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  // The stored best equals the score of one right tap, so the first hit below meets the tie. It is
  // written after the game opened, so the screen needs the explicit refresh that follows.
  hub.Settings().SetInt("BestScore_QuickThinking", 50);
  hub.game->UpdateScoreData();
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "50");

  hub.StartRound();
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "QuickThinking_Started"));
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  // TotalTaps counts the buttons lit so far, not the taps: it is 1 before anything was tapped.
  EXPECT_EQ(hub.game->TotalTaps, 1);
  EXPECT_TRUE(hub.Find("//LitRing")->ActiveInHierarchy());

  // The index is kept because the tap lights another draw, after which LitIndex may name a
  // different button.
  const int lit = hub.LitIndex();
  ASSERT_TRUE(hub.TapButton(lit));
  EXPECT_EQ(hub.LitCount(), 1);
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.game->RightTaps, 1);
  EXPECT_EQ(hub.game->TotalTaps, 2);
  EXPECT_EQ(hub.TextOf("//txtScore"), "50");
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_QuickThinking"), 50);  // equal: kept
  EXPECT_EQ(hub.Settings().GetInt("BestStat_QuickThinking"), 1);
  // One right tap out of two lit buttons, the one now waiting included.
  EXPECT_EQ(hub.Accuracy(), "50%");
  EXPECT_TRUE(hub.game->ButtonAt(lit)->hitRing->Object().ActiveSelf());
  EXPECT_NE(hub.game->Object().FindChild("PointsPop"), nullptr);

  const int unlit = hub.UnlitIndex();
  ASSERT_TRUE(hub.TapButton(unlit));
  hub.Frames(4);
  EXPECT_EQ(hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_EQ(hub.game->Score, 50);
  // The wrong tap leaves the lit button and both counters alone, so it costs no accuracy.
  EXPECT_EQ(hub.game->TotalTaps, 2);
  EXPECT_EQ(hub.Accuracy(), "50%");
  EXPECT_GT(hub.game->ButtonAt(unlit)->missFlash->color.a, 0);
  hub.Seconds(0.5f);
  EXPECT_EQ(hub.game->ButtonAt(unlit)->missFlash->color.a, 0);
  EXPECT_FALSE(hub.game->ButtonAt(lit)->hitRing->Object().ActiveSelf());
  hub.Seconds(0.3f);
  EXPECT_EQ(hub.game->Object().FindChild("PointsPop"), nullptr);

  // Paused, a lit button takes no tap.
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ButtonManager* now = hub.game->ButtonAt(hub.LitIndex());
  ASSERT_NE(now, nullptr);
  // Calling the manager directly bypasses the pointer, so this tests its own check for the pause
  // and not whether the pause panel covers the button.
  hub.game->ButtonTapped(*now);
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_TRUE(now->isActive);
}

TEST(QuickThinkingRound, UntappedButtonsGoOutInTheirTimeWhichStepsDownFourTimes) {
  QuickThinkingHub hub;
  hub.StartRound();
  struct Lighting {
    int k;          // the k-th button lit in the round
    float seconds;  // its lit time
    float speed;    // its animation speed
    // Starts at 0 because the loop does not count the frame on which the button was lit.
    int frames = 0; // frames it stayed lit
  };
  std::vector<Lighting> lit;
  // Has to run on the frame of the lighting, since the same button may be lit again later with
  // other values.
  auto record = [&] {
    ButtonManager* b = hub.game->ButtonAt(hub.LitIndex());
    lit.push_back({hub.game->TotalTaps, b->litSeconds, b->_anim->speed});
  };
  // StartRound already lit the first button, so the loop would not see it as a change.
  record();
  int lastTotal = hub.game->TotalTaps;
  while (!hub.game->gameover) {
    hub.Frames(1);
    // The end of the round darkens all buttons and zeroes TotalTaps, so the checks below would
    // fail on that frame.
    if (hub.game->gameover) break;
    ASSERT_EQ(hub.LitCount(), 1);
    if (hub.game->TotalTaps != lastTotal) {
      // Going up by one per change proves that no lighting slipped by unrecorded between two
      // frames.
      ASSERT_EQ(hub.game->TotalTaps, lastTotal + 1);
      lastTotal = hub.game->TotalTaps;
      record();
    } else {
      ++lit.back().frames;
    }
  }
  // The first 31 buttons take 31 s, the next 30 take 25.5 s and 30 more take 22.5 s, 79 s in all.
  // The remaining 11 s at 0.65 s fit about 17 more, near 108 altogether. The bound also keeps
  // lit[91] below within range.
  ASSERT_GT(lit.size(), 95u);
  for (size_t i = 0; i < lit.size(); ++i) {
    // TierFor takes the number of buttons lit before this one, so the first button asks for 0.
    const QuickThinking::LitTier tier = QuickThinking::TierFor(lit[i].k - 1);
    ASSERT_FLOAT_EQ(lit[i].seconds, tier.seconds) << "button " << lit[i].k;
    ASSERT_FLOAT_EQ(lit[i].speed, tier.animSpeed) << "button " << lit[i].k;
    // Lit for its whole time: it goes out on the frame its time runs out.
    if (i + 1 < lit.size()) {
      // The added 1 is the lighting frame: a one-second button should reach 60 frames, give or
      // take one. The last button is left out because the end of the round cuts it short.
      ASSERT_NEAR(lit[i].frames + 1, tier.seconds * 60, 1) << "button " << lit[i].k;
    }
  }
  // Index 30 is the 31st button, so the time drops at the 32nd, 62nd and 92nd.
  EXPECT_FLOAT_EQ(lit[30].seconds, 1);
  EXPECT_FLOAT_EQ(lit[31].seconds, 0.85f);
  EXPECT_FLOAT_EQ(lit[61].seconds, 0.75f);
  EXPECT_FLOAT_EQ(lit[91].seconds, 0.65f);

  // None was tapped: no points, every lit button (the last one too) counted against the accuracy.
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "QuickThinking_Completed"));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "0%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 0");
  EXPECT_FALSE(hub.Shown("//PrelevelFinishScreen"));
  EXPECT_EQ(hub.Plays("Wrong"), 0);
}

TEST(QuickThinkingRound, AButtonLitAgainAtOnceGetsItsFullTime) {
  QuickThinkingHub hub;
  // Just the manager's list shrinks; the scene keeps its other buttons, and StartRound still taps
  // number 4.
  hub.game->allButtons.resize(1);  // one button: every draw lights it again
  hub.StartRound();
  ButtonManager* only = hub.game->ButtonAt(0);
  ASSERT_TRUE(only->isActive);
  // Half the time is used up before the tap, so a timer that was not set afresh would run out
  // during the 0.98 s wait below.
  hub.Seconds(0.5f);
  ASSERT_TRUE(hub.TapButton(0));
  EXPECT_TRUE(only->isActive);
  EXPECT_FLOAT_EQ(only->timer, 1.0f) << "lit again for a whole second";
  EXPECT_EQ(hub.game->TotalTaps, 2);
  hub.Seconds(0.98f);
  EXPECT_EQ(hub.game->TotalTaps, 2);
  hub.Seconds(0.05f);
  EXPECT_EQ(hub.game->TotalTaps, 3) << "went out untapped and lit again";
  EXPECT_TRUE(only->isActive);
  EXPECT_GT(only->timer, 0.95f);
}

TEST(QuickThinkingRound, TheRoundEndShowsTheLastRefreshAndNothingLightsAfterIt) {
  QuickThinkingHub hub;
  hub.StartRound();
  int right = 0, total = 0;
  while (!hub.game->gameover) {
    // Two of three buttons are tapped at once: totals 1 and 2 get a tap, 3 is left to go out, then
    // 4 is tapped. In the last 30 seconds none is, so the round ends with a button left to time
    // out.
    if (hub.game->timer > 30 && hub.game->TotalTaps % 3 != 0) {
      ASSERT_TRUE(hub.TapButton(hub.LitIndex()));
    } else {
      hub.Frames(1);
    }
    if (!hub.game->gameover) {
      // The counters are zeroed when the round ends, so the values from before that frame are kept
      // for comparison with the results.
      right = hub.game->RightTaps;
      total = hub.game->TotalTaps;
    }
  }
  ASSERT_GT(right, 10);
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
  EXPECT_FALSE(hub.Shown("//LevelFinishBottonButton"));
  EXPECT_FALSE(hub.hub->GameplayPanel->ActiveSelf());
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), PercentText(AccuracyPercent(right, total)));
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: " + std::to_string(50 * right));
  EXPECT_EQ(hub.Settings().GetInt("BestScore_QuickThinking"), 50 * right);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_QuickThinking"), right);
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), std::to_string(right));
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  hub.ExpectReset();
  hub.Seconds(5);
  hub.ExpectReset();
}

TEST(QuickThinkingRound, RestartAndExitLeaveNoButtonLit) {
  QuickThinkingHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.TapButton(hub.LitIndex()));
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.ExpectReset();
  hub.Seconds(1.0f);
  EXPECT_TRUE(hub.Shown("//StartTimerPanel"));
  EXPECT_EQ(hub.LitCount(), 0) << "dark through the new countdown";
  hub.Seconds(1.0f);
  EXPECT_EQ(hub.LitCount(), 1);
  EXPECT_EQ(hub.game->TotalTaps, 1);

  ASSERT_TRUE(hub.TapButton(hub.LitIndex()));
  // The wait leaves the new button lit with time to spare, so the exit has a running timer to
  // stop.
  hub.Seconds(0.3f);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//btnExitGame"));
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Fail, "QuickThinking_Exited"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  // The results keep the round's 50 points and one hit out of two, although the counters behind
  // them are already back at zero.
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 50");
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "50%");
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  hub.ExpectReset();
  // This is longer than a whole round, so a clock still running after the exit would finish and
  // log a completion.
  hub.Seconds(95);
  hub.ExpectReset();
  for (const AnalyticsEntry& e : hub.Fakes().analytics->entries) EXPECT_NE(e.text, "QuickThinking_Completed");

  ASSERT_TRUE(hub.Tap("//btnBackFromLevelFinish"));
  hub.Frames(1);
  EXPECT_TRUE(hub.hub->MainMenu->ActiveSelf());
  // The manager is gone once the menu is back, so hub.game must not be used from here on.
  EXPECT_FALSE(Manager::Instance);
}

}  // namespace
}  // namespace zv
