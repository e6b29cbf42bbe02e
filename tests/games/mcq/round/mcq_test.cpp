// MCQ: the question on screen, answers judged by the tapped text with the buttons lit, the answer
// lock, and whole rounds (clock, results, bests, restart, exit, pause) driven by taps on a
// headless hub with seeded randomness; nothing of a round outlives its end, restart or exit.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/theme.h"
#include "games/choice_hub.h"
#include "games/training/mcq/equation_view.h"
#include "games/training/mcq/mcq_game.h"
#include "games/training/mcq/mcq_manager.h"

namespace zv {
namespace {

using MCQ::Manager;
using MCQ::Part;

constexpr float kNext = 0.35f;  // past the 0.3 s before the next question

struct MCQHub : testing::ChoiceHub<Manager> {
  MCQHub() : ChoiceHub(BuildMCQGame, "MCQ") {}
  // Puts `question` on screen as if it had been drawn.
  void Show(const MCQ::Question& q) {
    game->question = q;
    game->answer = q.answer;
    game->txtEquation = q.equation;
    game->equationView->Show(q);
    Pad().SetChoices(q.choices);
  }
  // No question left on screen or waiting.
  void ExpectNoQuestion() const {
    EXPECT_EQ(game->txtEquation, " ");
    EXPECT_EQ(Choices(), std::vector<std::string>(4, ""));
    for (const Ref<Text>& label : Pad().labels) EXPECT_EQ(label->GetText(), " ");
    EXPECT_FALSE(game->QuestionPending());
  }
};

TEST(MCQRound, TheRoundShowsTheEquationWithItsHiddenPartAndFourChoices) {
  MCQHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.hub->gameName, 20);
  hub.ExpectNoQuestion();
  hub.Settings().SetInt("BestScore_MCQ", 300);
  hub.Settings().SetInt("BestStat_MCQ", 6);
  hub.game->UpdateScoreData();
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "300");
  EXPECT_EQ(hub.TextOf("//BestStatStartScreenText"), "6");

  hub.StartRound();
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "MCQ_Started"));
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  EXPECT_EQ(hub.game->TotalQuestions, 1);
  const MCQ::Question& q = hub.game->question;
  EXPECT_EQ(hub.game->txtEquation, q.equation);
  EXPECT_EQ(hub.game->equationView->CellText(q.hidden), "?");
  const std::vector<std::string> choices = hub.Choices();
  EXPECT_EQ(choices, q.choices);
  EXPECT_EQ(std::count(choices.begin(), choices.end(), hub.game->answer), 1);
}

TEST(MCQRound, TheCellsAndButtonsShowTheSignsOfArithmetic) {
  MCQHub hub;
  hub.StartRound();
  MCQ::Question q = MCQ::MakeQuestion(MCQ::Operator::Times, 3, 4, Part::Result);
  q.choices = {"12", "-2", "7", "26"};
  hub.Show(q);
  EXPECT_EQ(hub.game->equationView->CellText(Part::Operator), "\u00D7");
  EXPECT_EQ(hub.TextOf("//btnAnswer2/Text"), "\u20132");
  EXPECT_EQ(hub.Pad().ValueOf(1), "-2");  // the choice keeps its own text
  EXPECT_EQ(MCQ::ShownSymbol("/"), "\u00F7");
  EXPECT_EQ(MCQ::ShownSymbol("10"), "10");
}

TEST(MCQRound, AnswersAreJudgedByTheTappedTextAndLightTheButtons) {
  struct Case {
    MCQ::Operator op;
    int a, b;
    Part hidden;
    std::vector<std::string> choices;
    int tapped;
    bool right;
  };
  const Case cases[] = {
      {MCQ::Operator::Times, 2, 2, Part::Operator, {"+", "*", "-", "/"}, 1, true},
      {MCQ::Operator::Times, 2, 2, Part::Operator, {"+", "*", "-", "/"}, 0, false},  // "+" is true too, but not hidden
      {MCQ::Operator::Minus, 3, 7, Part::FirstOperand, {"3", "11", "7", "-5"}, 2, true},  // 7 - 3 = 4
      {MCQ::Operator::Minus, 3, 7, Part::FirstOperand, {"3", "11", "7", "-5"}, 0, false},
      {MCQ::Operator::Times, 1, 1, Part::Result, {"-3", "-8", "1", "-13"}, 3, false},
  };
  for (const Case& c : cases) {
    MCQ::Question q = MCQ::MakeQuestion(c.op, c.a, c.b, c.hidden);
    q.choices = c.choices;
    SCOPED_TRACE(q.equation + " tap " + c.choices[static_cast<size_t>(c.tapped)]);
    MCQHub hub;
    hub.StartRound();
    hub.Show(q);
    ASSERT_TRUE(hub.Tap(MCQHub::ButtonPath(c.tapped)));
    EXPECT_EQ(hub.game->userAnswer, c.choices[static_cast<size_t>(c.tapped)]);
    hub.ExpectOneAnswerScored(c.right);
    // The tapped button lights green or red; after a wrong answer the right one lights green.
    for (int i = 0; i < 4; ++i) {
      const bool isAnswer = c.choices[static_cast<size_t>(i)] == q.answer;
      const Color expected = i == c.tapped ? (c.right ? theme::kGood : theme::kBad)
                             : isAnswer     ? theme::kGood
                                            : theme::kSurface;
      EXPECT_EQ(hub.Pad().FaceColor(i), expected) << i;
    }
    hub.ExpectFeedbackThatFades(c.right);
    // The next question puts every button back.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(hub.Pad().Lit(i)) << i;
  }
}

TEST(MCQRound, TapsDuringTheNextQuestionDelayAreIgnored) {
  MCQHub hub;
  hub.StartRound();
  const std::string equation = hub.game->txtEquation;
  const std::vector<std::string> choices = hub.Choices();
  ASSERT_TRUE(hub.Choose(true));
  EXPECT_EQ(hub.game->TotalQuestions, 2);
  EXPECT_FALSE(hub.game->canClick);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(hub.Tap(MCQHub::ButtonPath(i)));
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.game->txtEquation, equation);  // the answered question stays for the 0.3 s
  EXPECT_EQ(hub.Choices(), choices);
  hub.Seconds(0.3f);
  EXPECT_TRUE(hub.game->canClick);
  EXPECT_EQ(hub.game->TotalQuestions, 2);
}

TEST(MCQRound, TapsWhilePausedAreIgnored) {
  MCQHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.Tap("//btnPause"));
  hub.game->btnAnswer(hub.ButtonOf(true));  // the pause panel covers the buttons; a call is refused too
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_TRUE(hub.game->canClick);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  ASSERT_TRUE(hub.Choose(true));
  EXPECT_EQ(hub.game->Score, 50);
}

TEST(MCQRound, NinetySecondsEndTheRoundWithTheResults) {
  MCQHub hub;
  hub.StartRound();
  hub.Answer(true, kNext);
  hub.Answer(true, kNext);
  hub.Answer(false, kNext);
  hub.Seconds(85);
  EXPECT_TRUE(hub.Shown("//GameplayPanel"));
  hub.Seconds(5);

  // Two right answers out of four questions shown (the last one unanswered).
  hub.ExpectRoundEnded("50%", "50%", 100);
  EXPECT_EQ(hub.TextOf("//FinishBestScoreText"), "100");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "2");
  EXPECT_EQ(hub.Settings().GetInt("BestScore_MCQ"), 100);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_MCQ"), 2);
  EXPECT_EQ(hub.Fakes().haptics->plays, std::vector<HapticKind>{HapticKind::Heavy});  // no vibration on wrong
  hub.ExpectReset();
  hub.ExpectNoQuestion();
}

TEST(MCQRound, AnAnswerJustBeforeTheEndLeavesNoQuestionBehindTheResults) {
  MCQHub hub;
  hub.StartRound();
  hub.Seconds(90 - 0.3f - 0.05f - 0.1f);
  ASSERT_TRUE(hub.Choose(true));  // its next question is due after the clock ran out
  ASSERT_TRUE(hub.game->QuestionPending());
  hub.Seconds(0.2f);
  ASSERT_TRUE(hub.Shown("//LevelFinishPanel"));
  hub.ExpectNoQuestion();
  hub.Seconds(1);
  hub.ExpectNoQuestion();
  EXPECT_EQ(hub.game->TotalQuestions, 0);
}

TEST(MCQRound, RestartAndExitCancelTheQuestionOnItsWay) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "exit");
    MCQHub hub;
    hub.StartRound();
    hub.LeaveWithAQuestionOnItsWay(restart, 0.5f, [&] { hub.ExpectNoQuestion(); });
    if (!restart) continue;
    // The new round counts from nothing: its first question comes after the countdown.
    EXPECT_EQ(hub.game->TotalQuestions, 0);
    EXPECT_EQ(hub.TextOf("//txtScore"), "0");
    hub.Seconds(1.95f);
    EXPECT_EQ(hub.game->TotalQuestions, 1);
    hub.Seconds(0.35f);
    EXPECT_TRUE(hub.game->canClick);
  }
}

TEST(MCQRound, ExitDuringARoundShowsTheLastResults) {
  MCQHub hub;
  hub.StartRound();
  hub.ExitAfterThreeAnswers(kNext);
}

}  // namespace
}  // namespace zv
