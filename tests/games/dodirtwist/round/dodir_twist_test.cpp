// Veruz Odezi: answers judged through the taps, the questions shown, the answer lock, and whole
// rounds (clock, results, bests, restart, exit) driven by taps on a headless hub with seeded
// randomness.
#include <set>

#include <gtest/gtest.h>

#include "games/training/dodirtwist/code_place.h"
#include "games/training/dodirtwist/dodir_twist_game.h"
#include "games/training/dodirtwist/dodir_twist_manager.h"
#include "games/yes_no_hub.h"

namespace zv {
namespace {

using DodirTwist::CodePlace;
using DodirTwist::Manager;
using DodirTwist::Place;

struct DodirTwistHub : testing::YesNoHub<Manager> {
  DodirTwistHub() : YesNoHub(BuildDodirTwistGame, "DodirTwist") {}
  bool YesIsRight() const override {
    return DodirTwist::YesIsRight({game->isNumber ? Place::Number : Place::Letter, {game->letter, game->number}});
  }
  // The look of the place asked about and of the other place.
  const CodePlace& PlaceView(bool asked) const {
    const bool number = asked == game->isNumber;
    return *Find(number ? "//NumberPlace" : "//LetterPlace")->GetComponent<CodePlace>();
  }
  float Alpha(const CodePlace& place) const { return place.GetComponent<CanvasGroup>()->alpha; }
  void ExpectNoQuestion() const {
    EXPECT_FALSE(game->isNumber || game->isVowel);
    EXPECT_EQ(game->txtNumber->GetText() + game->txtVowel->GetText(), "");
  }
};

TEST(DodirTwistRound, TapsAreJudgedOnTheAskedHalfOfTheShownCode) {
  struct Case {
    Place place;
    const char* letter;
    int number;
    bool yes;
    bool right;
  };
  // The rules' judgement (tests/games/dodirtwist/rules) reached through the taps, one case a kind.
  const Case cases[] = {
      {Place::Letter, "E", 12, true, true},    // E is a vowel
      {Place::Letter, "Y", 30, true, false},   // Y is no vowel; 30 plays no part
      {Place::Number, "B", 51, true, true},    // 51 = 3 × 17
      {Place::Number, "E", 52, true, false},   // the vowel plays no part
      {Place::Number, "K", 10, false, true},
  };
  for (const Case& c : cases) {
    const std::string code = c.letter + std::to_string(c.number);
    SCOPED_TRACE(code + (c.place == Place::Number ? " number " : " letter ") + (c.yes ? "yes" : "no"));
    DodirTwistHub hub;
    hub.StartRound();
    hub.game->ShowCode(c.place, c.letter, c.number);
    EXPECT_EQ(hub.TextOf("//txtNumber"), c.place == Place::Number ? code : "");
    EXPECT_EQ(hub.TextOf("//txtVowel"), c.place == Place::Letter ? code : "");
    ASSERT_TRUE(hub.Tap(c.yes ? "//btnYes" : "//btnNo"));
    hub.ExpectOneAnswerScored(c.right);
    hub.ExpectFeedbackThatFades(c.right);
  }
}

TEST(DodirTwistRound, EachQuestionShowsARandomCodeInOneLitPlace) {
  DodirTwistHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.hub->gameName, 19);
  // First activation: a code is drawn, both places are empty and dimmed.
  EXPECT_EQ(hub.game->letter.size(), 1u);
  EXPECT_GE(hub.game->number, 10);
  hub.ExpectNoQuestion();

  hub.StartRound();
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "DodirTwist_Started"));
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  std::set<std::string> letters;
  int numberQuestions = 0;
  constexpr int kQuestions = 120;
  for (int i = 0; i < kQuestions; ++i) {
    Manager& g = *hub.game;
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
  hub.Seconds(0.2f);
  EXPECT_FLOAT_EQ(hub.Alpha(hub.PlaceView(true)), 1);
  EXPECT_FLOAT_EQ(hub.Alpha(hub.PlaceView(false)), CodePlace::kDimmedAlpha);
  EXPECT_EQ(hub.game->RightAnswers, kQuestions);
  EXPECT_NEAR(numberQuestions / double(kQuestions), 0.5, 0.15);
  EXPECT_GT(letters.size(), 15u);
}

TEST(DodirTwistRound, TapsDuringTheNextQuestionDelayAreIgnored) {
  DodirTwistHub hub;
  hub.StartRound();
  hub.game->ShowCode(Place::Number, "B", 51);
  ASSERT_TRUE(hub.Tap("//btnYes"));
  EXPECT_EQ(hub.TextOf("//txtNumber"), "B51");
  hub.ExpectLockedUntilTheNextQuestion("//txtNumber");
}

TEST(DodirTwistRound, NinetySecondsEndTheRoundCountingTheUnansweredCode) {
  DodirTwistHub hub;
  hub.Settings().SetInt("BestScore_DodirTwist", 100);
  hub.Settings().SetInt("BestStat_DodirTwist", 5);
  hub.game->UpdateScoreData();
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "100");
  EXPECT_EQ(hub.TextOf("//BestStatStartScreenText"), "5");

  hub.StartRound();
  for (int i = 0; i < 3; ++i) hub.Answer(true);
  hub.Seconds(85);
  EXPECT_TRUE(hub.Shown("//GameplayPanel"));
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "DodirTwist_Completed"));
  hub.Seconds(5);

  // Three right answers of four codes shown (the last one unanswered).
  hub.ExpectRoundEnded("75%", "25%", 150);
  // The better score is kept, the lower statistic is not.
  EXPECT_EQ(hub.Settings().GetInt("BestScore_DodirTwist"), 150);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_DodirTwist"), 5);
  EXPECT_EQ(hub.TextOf("//FinishBestScoreText"), "150");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "5");
  // Reset after the results were written.
  hub.ExpectReset();
  hub.ExpectNoQuestion();
}

TEST(DodirTwistRound, PlayAgainAndExitResetTheRound) {
  DodirTwistHub hub;
  hub.StartRound();
  hub.Answer(true);
  hub.Seconds(90);
  ASSERT_TRUE(hub.Shown("//LevelFinishPanel"));

  ASSERT_TRUE(hub.Tap("//btnRestart"));
  EXPECT_FALSE(hub.game->gameover);
  hub.Frames(1);
  EXPECT_TRUE(hub.Shown("//StartTimerPanel"));
  hub.Seconds(1.95f + 0.35f);
  EXPECT_TRUE(hub.game->canClick);
  EXPECT_EQ(hub.game->TotalQuestions, 1);

  hub.Answer(true);
  hub.Answer(false);  // 1 right of 3 shown
  hub.ExitFromPause("33%", 50);
  hub.ExpectNoQuestion();
  hub.Seconds(95);  // nothing runs on behind the results
  EXPECT_EQ(hub.Count("DodirTwist_Completed"), 1);  // the first round's only

  hub.BackToHub();
}

}  // namespace
}  // namespace zv
