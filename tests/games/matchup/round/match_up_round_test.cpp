// Match Up and Spatial Match Up on a headless hub: the two-second opening, one-back judging of
// the cards, the count of cards, the round's results, resets that stop the opening, and the
// fitness-test branch at the round end for both entries.
#include <gtest/gtest.h>

#include "games/training/matchup/match_up_game.h"
#include "games/training/matchup/match_up_manager.h"
#include "games/yes_no_hub.h"
#include "hub/fitness/fitness_hub.h"

namespace zv {
namespace {

using MatchUp::Manager;

struct MatchUpHub : testing::YesNoHub<Manager> {
  explicit MatchUpHub(bool spatial = false, bool fitnessPending = false)
      : YesNoHub(spatial ? BuildSpatialMatchUpGame : BuildMatchUpGame, spatial ? "SpatialMatchUp" : "MatchUp") {
    if (!fitnessPending) Settings().SetInt("FitnessTest", 5);
  }
  bool YesIsRight() const override { return game->CurrentName() == game->PreviousName(); }
  void Start() { StartRound(Manager::kOpeningSeconds); }
};

TEST(MatchUpRound, TheOpeningShowsTheFirstCardAndRefusesAnswersForTwoSeconds) {
  MatchUpHub hub;
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1.95f + 0.1f);
  EXPECT_TRUE(hub.game->Opening());
  EXPECT_EQ(hub.TextOf("//infoText"), "Remember this card");
  EXPECT_EQ(hub.game->TotalQuestions, 1);
  ASSERT_TRUE(hub.game->currentCard);
  EXPECT_FALSE(hub.game->preCard);
  ASSERT_TRUE(hub.Tap("//btnYes"));
  ASSERT_TRUE(hub.Tap("//btnNo"));
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 0);
  EXPECT_EQ(hub.game->TotalQuestions, 1);

  hub.Seconds(2);
  EXPECT_FALSE(hub.game->Opening());
  EXPECT_TRUE(hub.game->canClick);
  EXPECT_EQ(hub.TextOf("//infoText"), "Does this symbol match the previous symbol?");
  EXPECT_EQ(hub.game->TotalQuestions, 2);
  EXPECT_TRUE(hub.game->preCard);
  // The new card slid in to the centre, the one before it out and away.
  hub.Seconds(0.4f);
  EXPECT_NEAR(hub.game->currentCard->LocalPosition().x, 0, 0.5f);
  EXPECT_LT(hub.game->preCard->LocalPosition().x, -800);
}

TEST(MatchUpRound, AnswersAreJudgedAgainstTheCardBefore) {
  for (bool same : {true, false})
    for (bool yes : {true, false}) {
      SCOPED_TRACE(std::string(same ? "same " : "different ") + (yes ? "yes" : "no"));
      MatchUpHub hub;
      hub.Start();
      hub.game->preSymbol = same ? hub.game->currentSymbol : (hub.game->currentSymbol + 1) % 8;
      ASSERT_TRUE(hub.Tap(yes ? "//btnYes" : "//btnNo"));
      hub.ExpectOneAnswerScored(same == yes);
      EXPECT_EQ(hub.game->TotalQuestions, 3);  // the answer dealt the next card at once
      EXPECT_EQ(hub.Fakes().haptics->plays.size(), same == yes ? 0u : 1u);
    }
}

TEST(MatchUpRound, TheFirstCardAndTheLastOneCountSoAllRightStaysBelowAHundred) {
  MatchUpHub hub;
  hub.Start();
  for (int i = 0; i < 4; ++i) hub.Answer(true);
  hub.Seconds(90);
  // 4 right of 6 cards: the first, the four answered and the one on display.
  hub.ExpectRoundEnded("67%", "33%", 200);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_MatchUp"), 4);
  EXPECT_FALSE(hub.Settings().HasKey("testMatchUp"));
  hub.ExpectReset();
  EXPECT_FALSE(hub.game->currentCard);
}

TEST(MatchUpRound, ALeftOrRestartedOpeningNeverActsInTheNextRound) {
  MatchUpHub hub;
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1.95f + 0.5f);
  ASSERT_TRUE(hub.game->Opening());
  hub.ExitFromPause("0%", 0);
  EXPECT_FALSE(hub.game->Opening());
  hub.Seconds(3);
  EXPECT_EQ(hub.game->TotalQuestions, 0);
  EXPECT_FALSE(hub.game->currentCard);
  EXPECT_EQ(hub.game->infoText->GetText(), " ");

  // Play again, and restart during the new opening: only the newest opening runs, once.
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.Seconds(1.95f + 1.0f);
  ASSERT_TRUE(hub.game->Opening());
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnRestart"));
  hub.Seconds(1.0f);  // the old opening would have ended here
  EXPECT_EQ(hub.game->TotalQuestions, 0);
  hub.Seconds(1.95f);
  EXPECT_EQ(hub.game->TotalQuestions, 1);
  hub.Seconds(2.1f);
  EXPECT_EQ(hub.game->TotalQuestions, 2);
  hub.ExitFromPause("0%", 0);
  hub.BackToHub();
}

TEST(MatchUpRound, SpatialCardsShowOneCircleAndTheirOwnTexts) {
  MatchUpHub hub(true);
  EXPECT_EQ(hub.hub->gameName, 10);
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(2.0f);
  EXPECT_EQ(hub.TextOf("//infoText"), "Memorize the position of the circle");
  ASSERT_TRUE(hub.game->currentCard);
  GameObject* card = hub.game->currentCard.Get();
  EXPECT_NE(card->FindChild("Circle"), nullptr);
  EXPECT_EQ(card->ChildCount(), 9u);  // the circle and eight empty places
  hub.Seconds(2.0f);
  EXPECT_EQ(hub.TextOf("//infoText"), "Is the circle on the same position?");
  hub.Answer(true);
  hub.Seconds(90);
  hub.ExpectRoundEnded("33%", "67%", 50);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_SpatialMatchUp"), 50);
}

// While the fitness test is pending, both entries store their accuracy bar as the Match Up test
// and leave the round; with "ShowFitTest" "true" the next test's start panel opens.
TEST(MatchUpRound, ATestRoundStoresTheMatchUpResultAndLeadsToTheNextTest) {
  for (bool spatial : {false, true}) {
    SCOPED_TRACE(spatial ? "spatial" : "symbols");
    MatchUpHub hub(spatial, true);
    testing::AddFitnessTest(hub);
    hub.Settings().SetString("ShowFitTest", "true");
    hub.Start();
    hub.Answer(false);  // every answer wrong: 0 %, the bar at its floor
    hub.Answer(false);
    hub.Seconds(90);
    EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, hub.gameName + "_Completed"));
    EXPECT_TRUE(hub.Logged(ProgressionStatus::Fail, hub.gameName + "_Exited"));
    EXPECT_FLOAT_EQ(hub.Settings().GetFloat("testMatchUpResult"), 10);
    EXPECT_EQ(hub.Settings().GetInt("testMatchUp"), 5);
    EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "0%");
    EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
    EXPECT_TRUE(hub.Shown("//RationalCarsTestStartPanel"));
    EXPECT_TRUE(hub.game->gameover);
    hub.ExpectReset();
  }
}

}  // namespace
}  // namespace zv
