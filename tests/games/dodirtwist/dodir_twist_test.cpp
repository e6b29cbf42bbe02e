// Veruz Odezi: the judgement of the code in each place, the questions drawn, the answer lock, and
// whole rounds (clock, results, bests, restart, exit) driven by taps on a headless hub with seeded
// randomness.
#include <set>

#include <gtest/gtest.h>

#include "games/training/dodirtwist/code_place.h"
#include "games/training/dodirtwist/dodir_twist_game.h"
#include "games/training/dodirtwist/dodir_twist_manager.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using DodirTwist::CodePlace;
using DodirTwist::Manager;
using DodirTwist::Place;

// Opens the game on a headless hub and picks up its Manager through the static Instance. A test
// makes its own hub, so scores, sounds, analytics and settings start afresh. `game` may be used
// until the player goes back to the hub, which clears Instance.
struct DodirTwistHub : testing::RoundHub {
  DodirTwistHub() {
    Open(BuildDodirTwistGame);
    game = Manager::Instance.Get();
  }
  // Taps start and runs the countdown and the first 0.3 s: the first code is up.
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    // The last 0.05 s is slack: 2.3 s in all, so the wait ends just after the first code appears
    // and not on the same instant.
    Seconds(1.95f + 0.3f + 0.05f);
    ASSERT_TRUE(game->canClick);
  }
  // Asks the game's own checks, so a test that uses Answer covers the flow of a round and not the
  // judgement. The judgement is pinned by the fixed expectations in the case table below.
  bool YesIsRight() const { return game->isNumber ? game->checkIsDivisible() : game->checkIsVowel(); }
  // Answers the shown code rightly or wrongly and waits for the next one.
  void Answer(bool right) {
    // Yes is tapped when both sides agree: to answer wrongly while "yes" is wrong, false == false
    // picks Yes. A failed ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(Tap(YesIsRight() == right ? "//btnYes" : "//btnNo"));
    // Slightly longer than the 0.3 s delay before the next question, so taps are accepted again on
    // return.
    Seconds(0.35f);
  }
  // The look of the place asked about and of the other place.
  const CodePlace& PlaceView(bool asked) const {
    // With a number question, `asked` true gives the number place and false the letter place; with
    // a letter question it is the other way round. This means something only while a question is
    // up, since between rounds isNumber and isVowel are both false.
    const bool number = asked == game->isNumber;
    return *Find(number ? "//NumberPlace" : "//LetterPlace")->GetComponent<CodePlace>();
  }
  float Alpha(const CodePlace& place) const { return place.GetComponent<CanvasGroup>()->alpha; }
  int Completions() const {
    int count = 0;
    // Adds 1 for a matching entry. Logged can tell that a round was completed, but this count also
    // shows that it was not reported twice.
    for (const AnalyticsEntry& e : Fakes().analytics->entries) count += e.text == "DodirTwist_Completed";
    return count;
  }
  Manager* game = nullptr;
};

TEST(DodirTwistRound, OnlyTheAskedHalfOfTheCodeJudgesTheAnswer) {
  struct Case {
    Place place;
    const char* letter;
    int number;
    bool yes;
    bool right;
  };
  // Several codes have halves that disagree, so judging the wrong half would flip the result: in
  // "Y30" the number is a multiple of 3 but the letter is no vowel, and in "E52" it is the
  // reverse.
  const Case cases[] = {
      {Place::Letter, "E", 12, true, true},    // E is a vowel
      {Place::Letter, "E", 12, false, false},
      {Place::Letter, "Y", 30, false, true},   // Y is no vowel; 30 plays no part
      {Place::Letter, "Y", 30, true, false},
      {Place::Letter, "U", 31, true, true},
      {Place::Number, "B", 51, true, true},    // 51 = 3 × 17
      {Place::Number, "B", 51, false, false},
      {Place::Number, "B", 52, false, true},
      {Place::Number, "E", 52, true, false},   // the vowel plays no part
      {Place::Number, "A", 99, true, true},
      {Place::Number, "K", 10, false, true},
  };
  for (const Case& c : cases) {
    const std::string code = c.letter + std::to_string(c.number);
    SCOPED_TRACE(code + (c.place == Place::Number ? " number " : " letter ") + (c.yes ? "yes" : "no"));
    DodirTwistHub hub;
    hub.StartRound();
    // Replaces the randomly drawn question, so the expected result does not depend on the seed.
    hub.game->ShowCode(c.place, c.letter, c.number);
    EXPECT_EQ(hub.TextOf("//txtNumber"), c.place == Place::Number ? code : "");
    EXPECT_EQ(hub.TextOf("//txtVowel"), c.place == Place::Letter ? code : "");
    ASSERT_TRUE(hub.Tap(c.yes ? "//btnYes" : "//btnNo"));
    EXPECT_EQ(hub.game->Score, c.right ? 50 : 0);
    EXPECT_EQ(hub.game->RightAnswers, c.right ? 1 : 0);
    EXPECT_EQ(hub.TextOf("//txtScore"), c.right ? "50" : "0");
    EXPECT_EQ(hub.Plays("Right"), c.right ? 1 : 0);
    EXPECT_EQ(hub.Plays("Wrong"), c.right ? 0 : 1);
    EXPECT_NE(hub.game->Object().FindChild(c.right ? "RightAnim" : "WrongAnim"), nullptr);
    // The best score is stored with the answer itself, not at the end of the round. After a wrong
    // answer the key is read as 0.
    EXPECT_EQ(hub.Settings().GetInt("BestScore_DodirTwist"), c.right ? 50 : 0);
  }
}

TEST(DodirTwistRound, EachQuestionShowsARandomCodeInOneLitPlace) {
  DodirTwistHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.hub->gameName, 19);
  // First activation: a code is drawn, both places are empty and dimmed.
  EXPECT_EQ(hub.game->letter.size(), 1u);
  EXPECT_GE(hub.game->number, 10);
  EXPECT_EQ(hub.game->txtNumber->GetText(), "");
  EXPECT_EQ(hub.game->txtVowel->GetText(), "");
  EXPECT_FALSE(hub.game->isNumber || hub.game->isVowel);

  hub.StartRound();
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "DodirTwist_Started"));
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  std::set<std::string> letters;
  int numberQuestions = 0;
  // At 0.35 s an answer, 120 questions take about 42 s, well inside the 90 s round. A much larger
  // count would run into the results screen.
  constexpr int kQuestions = 120;
  for (int i = 0; i < kQuestions; ++i) {
    Manager& g = *hub.game;
    // The two flags must differ, so exactly one place is being asked about.
    ASSERT_NE(g.isNumber, g.isVowel);
    ASSERT_TRUE(g.letter.size() == 1 && g.letter[0] >= 'A' && g.letter[0] <= 'Z') << g.letter;
    ASSERT_TRUE(g.number >= 10 && g.number <= 99) << g.number;
    const std::string code = g.letter + std::to_string(g.number);
    ASSERT_EQ(hub.TextOf(g.isNumber ? "//txtNumber" : "//txtVowel"), code);
    ASSERT_EQ(hub.TextOf(g.isNumber ? "//txtVowel" : "//txtNumber"), "");
    ASSERT_TRUE(hub.PlaceView(true).Lit());
    ASSERT_FALSE(hub.PlaceView(false).Lit());
    numberQuestions += g.isNumber;
    letters.insert(g.letter);
    hub.Answer(true);
  }
  // Lit is checked at once inside the loop, but the alpha is read after a further wait, when it
  // has had time to reach its final value.
  hub.Seconds(0.2f);
  EXPECT_FLOAT_EQ(hub.Alpha(hub.PlaceView(true)), 1);
  EXPECT_FLOAT_EQ(hub.Alpha(hub.PlaceView(false)), CodePlace::kDimmedAlpha);
  EXPECT_EQ(hub.game->RightAnswers, kQuestions);
  // Allows 42 to 78 number questions out of 120, enough to catch a choice that leans heavily to
  // one side without demanding an even split.
  EXPECT_NEAR(numberQuestions / double(kQuestions), 0.5, 0.15);
  EXPECT_GT(letters.size(), 15u);
}

TEST(DodirTwistRound, TapsDuringTheNextQuestionDelayAreIgnored) {
  DodirTwistHub hub;
  hub.StartRound();
  hub.game->ShowCode(Place::Number, "B", 51);
  ASSERT_TRUE(hub.Tap("//btnYes"));
  // The count already includes the next question although its code is not up yet; it rises with
  // the tap, not after the delay.
  EXPECT_EQ(hub.game->TotalQuestions, 2);
  EXPECT_FALSE(hub.game->canClick);
  // Tap still succeeds because the buttons remain tappable during the delay. It is the game that
  // ignores the answer, so the count, score and sounds below must not move.
  ASSERT_TRUE(hub.Tap("//btnYes"));
  ASSERT_TRUE(hub.Tap("//btnNo"));
  EXPECT_EQ(hub.game->TotalQuestions, 2);
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.TextOf("//txtNumber"), "B51");  // the answered code stays meanwhile
  hub.Seconds(0.3f);
  EXPECT_TRUE(hub.game->canClick);
}

TEST(DodirTwistRound, NinetySecondsEndTheRoundCountingTheUnansweredCode) {
  DodirTwistHub hub;
  // Chosen so that the round beats one best and misses the other: three right answers give 150
  // points against 100, but a statistic of 3 against 5.
  hub.Settings().SetInt("BestScore_DodirTwist", 100);
  hub.Settings().SetInt("BestStat_DodirTwist", 5);
  // The game was opened before the bests were seeded, so the start screen has to be refreshed by
  // hand.
  hub.game->UpdateScoreData();
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "100");
  EXPECT_EQ(hub.TextOf("//BestStatStartScreenText"), "5");

  hub.StartRound();
  for (int i = 0; i < 3; ++i) hub.Answer(true);
  // About 0.35 s of play passed in StartRound and 1.05 s in the three answers, so this stops near
  // 86.4 s, short of the end. The 5 s further down carry the clock past 90.
  hub.Seconds(85);
  EXPECT_TRUE(hub.Shown("//GameplayPanel"));
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "DodirTwist_Completed"));
  hub.Seconds(5);

  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "DodirTwist_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  EXPECT_FALSE(hub.hub->GameplayPanel->ActiveSelf());
  // Three right answers of four codes shown (the last one unanswered).
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "75%");
  EXPECT_EQ(hub.TextOf("//InaccurateTextValue"), "25%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 150");
  // The better score is kept, the lower statistic is not.
  EXPECT_EQ(hub.Settings().GetInt("BestScore_DodirTwist"), 150);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_DodirTwist"), 5);
  EXPECT_EQ(hub.TextOf("//FinishBestScoreText"), "150");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "5");
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  // Reset after the results were written.
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.game->TotalQuestions, 0);
  EXPECT_FALSE(hub.game->isNumber || hub.game->isVowel);
  EXPECT_EQ(hub.game->txtNumber->GetText() + hub.game->txtVowel->GetText(), "");
  EXPECT_TRUE(hub.game->gameover);
  EXPECT_FALSE(hub.hub->GameStarted);
  // The answer animations are children of the game object, so no children means that none is left
  // over.
  EXPECT_EQ(hub.game->Object().ChildCount(), 0u);
}

TEST(DodirTwistRound, PlayAgainAndExitResetTheRound) {
  DodirTwistHub hub;
  hub.StartRound();
  hub.Answer(true);
  hub.Seconds(90);
  ASSERT_TRUE(hub.Shown("//LevelFinishPanel"));

  ASSERT_TRUE(hub.Tap("//btnRestart"));
  // The tap itself clears the flag, while the countdown panel is checked one frame later.
  EXPECT_FALSE(hub.game->gameover);
  hub.Frames(1);
  EXPECT_TRUE(hub.Shown("//StartTimerPanel"));
  hub.Seconds(1.95f + 0.35f);
  EXPECT_TRUE(hub.game->canClick);
  EXPECT_EQ(hub.game->TotalQuestions, 1);

  hub.Answer(true);
  hub.Answer(false);  // 1 right of 3 shown
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//btnExitGame"));
  // Leaving from the pause menu is logged as a failure and not as a completion, yet it leads to
  // the same results panel with the score so far.
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Fail, "DodirTwist_Exited"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "33%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 50");
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.game->RightAnswers, 0);
  EXPECT_EQ(hub.game->TotalQuestions, 0);
  EXPECT_FALSE(hub.game->canClick);
  EXPECT_FALSE(hub.game->isNumber || hub.game->isVowel);
  EXPECT_EQ(hub.game->txtNumber->GetText() + hub.game->txtVowel->GetText(), "");
  // Longer than a full round, so a clock still running after the exit would log a second
  // completion.
  hub.Seconds(95);  // nothing runs on behind the results
  EXPECT_EQ(hub.Completions(), 1);  // the first round's only

  ASSERT_TRUE(hub.Tap("//btnBackFromLevelFinish"));
  hub.Frames(1);
  EXPECT_TRUE(hub.hub->MainMenu->ActiveSelf());
  // Going back to the hub empties Instance, so hub.game must not be used from here on.
  EXPECT_FALSE(Manager::Instance);
}

}  // namespace
}  // namespace zv
