// True or False: the judgement of answers, the answer lock, and whole rounds (clock, results,
// restart, exit) driven by taps on a headless hub with seeded randomness.
#include <gtest/gtest.h>

#include "games/training/truefalse/true_false_game.h"
#include "games/training/truefalse/true_false_manager.h"
#include "hub/level_selection.h"
#include "games/yes_no_hub.h"

namespace zv {
namespace {

using TrueFalse::Manager;

// Which button is right changes with the question, so the shared helpers that answer rightly or
// wrongly depend on YesIsRight for the question now shown.
struct TrueFalseHub : testing::YesNoHub<Manager> {
  TrueFalseHub() : YesNoHub(BuildTrueFalseGame, "TrueFalse") {}
  // Compares texts, not numbers, so the two strings must match character for character.
  bool YesIsRight() const override { return game->AnswerText->GetText() == game->answer; }
};

TEST(TrueFalseRound, StartScreenShowsTheBestsAndTheRoundShowsThePlayArea) {
  TrueFalseHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.hub->gameName, 21);
  EXPECT_EQ(hub.game->txtEquation->GetText(), " ");
  hub.Settings().SetInt("BestScore_TrueFalse", 400);
  hub.Settings().SetInt("BestStat_TrueFalse", 8);
  // The bests were stored after the game opened, so the labels have to be refreshed before they
  // are read.
  hub.game->UpdateScoreData();
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "400");

  hub.StartRound();
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "TrueFalse_Started"));
  EXPECT_FALSE(hub.Shown("//LevelSelectionWithoutLevels"));
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  // Counts equations shown, not answered, so it is 1 as soon as the round begins.
  EXPECT_EQ(hub.game->TotalQuestions, 1);
  EXPECT_NE(hub.TextOf("//txtEquation"), " ");
}

TEST(TrueFalseRound, AnswersAreJudgedByTheShownText) {
  struct Case {
    const char* answer;
    const char* shown;
    bool yes;
    bool right;
  };
  // Both buttons against a matching and a differing text: Yes is right for 4 and 4, No is right
  // for 4 and 5.
  const Case cases[] = {
      {"4", "4", true, true}, {"4", "5", true, false}, {"4", "5", false, true}, {"4", "4", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + (c.yes ? " yes" : " no"));
    TrueFalseHub hub;
    hub.StartRound();
    // Set after the round has started, because the start puts up an equation of its own. Each case
    // opens a new hub, so no score or answer lock carries over.
    hub.game->answer = c.answer;
    hub.game->AnswerText->SetText(c.shown);
    ASSERT_TRUE(hub.Tap(c.yes ? "//btnYes" : "//btnNo"));
    hub.ExpectOneAnswerScored(c.right);
    hub.ExpectFeedbackThatFades(c.right);
  }
}

TEST(TrueFalseRound, TapsDuringTheNextQuestionDelayAreIgnored) {
  TrueFalseHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.Tap(hub.YesIsRight() ? "//btnYes" : "//btnNo"));
  hub.ExpectLockedUntilTheNextQuestion("//txtEquation");
}

TEST(TrueFalseRound, NinetySecondsEndTheRoundWithTheResults) {
  TrueFalseHub hub;
  hub.StartRound();
  for (int i = 0; i < 3; ++i) hub.Answer(true);
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "TrueFalse_Completed"));
  // The answers took some time as well, yet the round is still running here; the 5 seconds that
  // follow bring it past 90.
  hub.Seconds(85);
  EXPECT_TRUE(hub.Shown("//GameplayPanel"));
  hub.Seconds(5);

  // Three right answers out of four equations shown (the last one unanswered).
  hub.ExpectRoundEnded("75%", "25%", 150);
  EXPECT_FLOAT_EQ(hub.hub->TimerFiller->GetFillAmount(), 0);
  EXPECT_EQ(hub.TextOf("//PrelevelFinishScoreText"), "You obtained 150 points!");
  EXPECT_TRUE(hub.Shown("//PrelevelFinishScreen"));
  EXPECT_EQ(hub.TextOf("//FinishBestScoreText"), "150");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "3");
  EXPECT_EQ(hub.Settings().GetInt("BestScore_TrueFalse"), 150);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_TrueFalse"), 3);
  // The whole list is compared, so the three right answers and the end of the round together may
  // leave just one play.
  EXPECT_EQ(hub.Fakes().haptics->plays, std::vector<HapticKind>{HapticKind::Heavy});
  // Reset after the results were written.
  hub.ExpectReset();
}

TEST(TrueFalseRound, PlayAgainStartsANewRoundAHundredthOfASecondLater) {
  TrueFalseHub hub;
  hub.StartRound();
  hub.Answer(true);
  // Part of the round is already over, so a full 90 seconds is sure to end it.
  hub.Seconds(90);
  ASSERT_TRUE(hub.Shown("//LevelFinishPanel"));

  ASSERT_TRUE(hub.Tap("//btnRestart"));
  EXPECT_FALSE(hub.Shown("//LevelFinishPanel"));
  EXPECT_FALSE(hub.game->gameover);
  hub.Frames(1);  // past the 0.01 s
  EXPECT_TRUE(hub.Shown("//StartTimerPanel"));
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  // Two in all: the first round logged the same event.
  EXPECT_EQ(hub.Count("TrueFalse_Started"), 2);

  // The countdown of the new round, with 0.35 s to spare for the first equation to become
  // answerable.
  hub.Seconds(1.95f + 0.35f);
  EXPECT_TRUE(hub.game->canClick);
  EXPECT_EQ(hub.game->TotalQuestions, 1);
  EXPECT_EQ(hub.TextOf("//txtScore"), "0");
}

TEST(TrueFalseRound, ExitDuringARoundShowsTheLastResults) {
  TrueFalseHub hub;
  hub.StartRound();
  hub.Answer(true);
  hub.Answer(true);
  hub.Answer(false);  // 2 right of 4 shown
  hub.ExitFromPause("50%", 100);

  // Longer than a whole round, so a clock still running after the exit would have logged a
  // completion and could have changed the results.
  hub.Seconds(95);  // nothing runs on behind the results
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "TrueFalse_Completed"));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "50%");

  hub.BackToHub();
}

}  // namespace
}  // namespace zv
