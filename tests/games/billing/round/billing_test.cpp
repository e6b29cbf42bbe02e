// Billing: the bill on screen, answers judged by the tapped amount (light vibration when wrong),
// the first bill at once and each later one 0.5 s after the answer, the three templates through a
// round, and whole rounds (clock, results, bests, restart, exit, pause) driven by taps on a
// headless hub with seeded randomness; nothing of a round outlives its end, restart or exit.
#include <gtest/gtest.h>

#include "games/choice_hub.h"
#include "games/training/billing/bill_view.h"
#include "games/training/billing/billing_game.h"
#include "games/training/billing/billing_manager.h"

namespace zv {
namespace {

using Billing::Manager;

constexpr float kNext = 0.55f;  // past the 0.5 s before the next bill

struct BillingHub : testing::ChoiceHub<Manager> {
  BillingHub() : ChoiceHub(BuildBillingGame, "Billing") {}
  void StartRound() { ChoiceHub::StartRound(0); }
  Billing::BillView* View() const {
    return game->currentGame ? game->currentGame->GetComponent<Billing::BillView>() : nullptr;
  }
  // Gives the bill on screen the choices `amounts` (in button order) with `answer` missing.
  void SetChoices(int answer, const std::vector<std::string>& amounts) {
    game->bill.answer = answer;
    game->answer = std::to_string(answer);
    Pad().SetChoices(amounts);
  }
  void ExpectNoBill() const {
    EXPECT_FALSE(game->currentGame);
    EXPECT_EQ(game->Object().FindChild("Bill1"), nullptr);
    EXPECT_FALSE(game->QuestionPending());
    EXPECT_FALSE(game->canClick);
  }
};

TEST(BillingRound, TheFirstBillComesAtOnceWithTheYouRowMissing) {
  BillingHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.hub->gameName, 18);
  hub.Settings().SetInt("BestScore_Billing", 250);
  hub.game->UpdateScoreData();
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "250");

  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1.95f - 0.05f);
  EXPECT_FALSE(hub.game->currentGame);  // nothing during the countdown
  hub.Seconds(0.1f);
  ASSERT_TRUE(hub.game->canClick);
  EXPECT_EQ(hub.game->TotalQuestions, 1);
  EXPECT_EQ(hub.game->templateShown, 0);

  const Billing::BillView* view = hub.View();
  ASSERT_NE(view, nullptr);
  const Billing::Bill& bill = hub.game->bill;
  ASSERT_EQ(view->nameTexts.size(), bill.rows.size());
  for (size_t i = 0; i < bill.rows.size(); ++i) {
    const bool you = static_cast<int>(i) == bill.you;
    EXPECT_EQ(view->nameTexts[i]->GetText(), you ? "You" : bill.rows[i].name);
    EXPECT_EQ(view->amountTexts[i]->GetText(), you ? "???" : std::to_string(bill.rows[i].amount));
  }
  EXPECT_EQ(view->TotalSumText->GetText(), std::to_string(bill.total));
  EXPECT_EQ(hub.game->answer, std::to_string(bill.answer));
  std::vector<std::string> choices;
  for (int amount : bill.choices) choices.push_back(std::to_string(amount));
  EXPECT_EQ(hub.Choices(), choices);
}

TEST(BillingRound, AnswersAreJudgedByTheTappedAmount) {
  struct Case {
    std::vector<std::string> amounts;
    int tapped;
    bool right;
  };
  const Case cases[] = {
      {{"12", "7", "20"}, 0, true},
      {{"12", "7", "20"}, 2, false},
      {{"7", "12", "12"}, 2, true},  // the missing amount held twice: the second button is right too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amounts[static_cast<size_t>(c.tapped)]);
    BillingHub hub;
    hub.StartRound();
    hub.SetChoices(12, c.amounts);
    ASSERT_TRUE(hub.Tap(BillingHub::ButtonPath(c.tapped)));
    hub.ExpectOneAnswerScored(c.right);
    EXPECT_EQ(hub.game->levelID, 1);
    // The hub's light vibration (GameManager::LightVibration plays a medium impact).
    EXPECT_EQ(hub.Fakes().haptics->plays,
              c.right ? std::vector<HapticKind>{} : std::vector<HapticKind>{HapticKind::Medium});
    EXPECT_EQ(hub.Pad().FaceColor(c.tapped), c.right ? theme::kGood : theme::kBad);
    if (!c.right) {
      EXPECT_EQ(hub.Pad().FaceColor(0), theme::kGood);  // the right amount shows at once
    }
    hub.ExpectFeedbackThatFades(c.right);
  }
}

TEST(BillingRound, TheNextBillComesHalfASecondAfterTheAnswerAndTapsBetweenAreIgnored) {
  BillingHub hub;
  hub.StartRound();
  const Ref<GameObject> first = hub.game->currentGame;
  ASSERT_TRUE(hub.Choose(true));
  EXPECT_EQ(hub.game->TotalQuestions, 2);
  for (int i = 0; i < hub.Pad().Count(); ++i) ASSERT_TRUE(hub.Tap(BillingHub::ButtonPath(i)));
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.game->levelID, 1);
  hub.Seconds(0.5f - 4.0f / 60);  // the tap frames count: just short of 0.5 s
  EXPECT_EQ(hub.game->currentGame.Get(), first.Get());
  EXPECT_FALSE(hub.game->canClick);
  hub.Seconds(0.05f);
  EXPECT_TRUE(hub.game->canClick);
  EXPECT_FALSE(first);  // replaced
  EXPECT_NE(hub.game->currentGame.Get(), nullptr);
  EXPECT_EQ(hub.game->TotalQuestions, 2);
}

TEST(BillingRound, TheBillGrowsAfterTheEleventhAndTheTwentyFirstAnswerAndStartsSmallAgain) {
  BillingHub hub;
  hub.StartRound();
  const auto& templates = Billing::BillTemplates();
  for (int answers = 0; answers < 22; ++answers) {
    const int expected = answers <= 10 ? 0 : answers <= 20 ? 1 : 2;
    ASSERT_EQ(hub.game->templateShown, expected) << answers;
    ASSERT_EQ(hub.View()->nameTexts.size(), static_cast<size_t>(templates[static_cast<size_t>(expected)].rows));
    ASSERT_EQ(hub.Pad().Count(), templates[static_cast<size_t>(expected)].buttons);
    hub.Answer(answers % 3 != 0, kNext);
  }
  EXPECT_EQ(hub.game->templateShown, 2);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.Seconds(0.01f + 1.95f + 0.1f);
  EXPECT_EQ(hub.game->levelID, 0);
  EXPECT_EQ(hub.game->templateShown, 0);
}

TEST(BillingRound, TapsWhilePausedOrInTheCountdownAreIgnored) {
  BillingHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.Tap("//btnPause"));
  hub.game->btnAnswer(hub.ButtonOf(true));
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.game->levelID, 0);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  ASSERT_TRUE(hub.Choose(true));
  EXPECT_EQ(hub.game->Score, 50);

  // A bill left by hand during the next countdown is refused as well.
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.Seconds(1);
  hub.game->canClick = true;
  hub.game->btnAnswer(0);
  EXPECT_EQ(hub.game->levelID, 0);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
}

TEST(BillingRound, NinetySecondsEndTheRoundWithTheResultsAndNoBillLeft) {
  BillingHub hub;
  hub.StartRound();
  hub.Answer(true, kNext);
  hub.Answer(false, kNext);
  hub.Answer(true, kNext);
  hub.Answer(true, kNext);
  hub.Seconds(90 - 4 * kNext - 0.3f);
  ASSERT_TRUE(hub.Choose(false));  // its next bill would come after the clock ran out
  ASSERT_TRUE(hub.game->QuestionPending());
  hub.Seconds(0.4f);

  // Three right answers of six bills shown (the one after the last answer never came).
  hub.ExpectRoundEnded("50%", "50%", 150);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_Billing"), 150);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_Billing"), 3);
  hub.ExpectReset();
  hub.ExpectNoBill();
  hub.Seconds(1);
  hub.ExpectNoBill();
  EXPECT_EQ(hub.game->levelID, 0);
}

TEST(BillingRound, RestartAndExitCancelTheBillOnItsWay) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "exit");
    BillingHub hub;
    hub.StartRound();
    hub.LeaveWithAQuestionOnItsWay(restart, 0.6f, [&] {
      hub.Frames(1);  // the bill goes at the end of the frame
      hub.ExpectNoBill();
    });
    if (!restart) continue;
    hub.Seconds(1.95f);
    EXPECT_EQ(hub.game->TotalQuestions, 1);
    EXPECT_EQ(hub.game->templateShown, 0);
    EXPECT_TRUE(hub.game->canClick);
  }
}

TEST(BillingRound, ExitDuringARoundShowsTheLastResults) {
  BillingHub hub;
  hub.StartRound();
  hub.ExitAfterThreeAnswers(kNext);
}

}  // namespace
}  // namespace zv
