// Color Harmony: taps judged on the ink against the meaning, the words shown, the answer lock,
// and whole rounds (clock, results, bests, restart, exit, the question still pending) driven by
// taps on a headless hub with seeded randomness.
#include <gtest/gtest.h>

#include "games/training/colorharmony/color_harmony_game.h"
#include "games/training/colorharmony/color_harmony_manager.h"
#include "games/yes_no_hub.h"

namespace zv {
namespace {

using ColorHarmony::kPalette;
using ColorHarmony::Manager;
using ColorHarmony::Question;

struct ColorHarmonyHub : testing::YesNoHub<Manager> {
  ColorHarmonyHub() : YesNoHub(BuildColorHarmonyGame, "ColorHarmony") {}
  bool YesIsRight() const override { return game->colorID == game->colorNameID; }
  void ExpectNoWords() const {
    EXPECT_EQ(game->txtColorName->GetText(), "");
    EXPECT_EQ(game->txtColorText->GetText(), "");
  }
};

TEST(ColorHarmonyRound, TapsAreJudgedOnTheInkNotOnTheText) {
  constexpr int kRed = 0, kBlue = 1, kGreen = 2;
  struct Case {
    Question q;  // meaning, ink, text
    bool yes;
    bool right;
  };
  const Case cases[] = {
      {{kRed, kRed, kBlue}, true, true},       // "Red", then "Blue" in red ink
      {{kBlue, kGreen, kBlue}, true, false},   // "Blue", then "Blue" in green ink
      {{kBlue, kGreen, kBlue}, false, true},
      {{kGreen, kGreen, kGreen}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kPalette[c.q.colorNameID].name) + " / " + kPalette[c.q.textID].name + " in " +
                 kPalette[c.q.colorID].name + (c.yes ? " yes" : " no"));
    ColorHarmonyHub hub;
    hub.StartRound();
    hub.game->ShowColors(c.q);
    EXPECT_EQ(hub.TextOf("//txtColorName"), kPalette[c.q.colorNameID].name);
    EXPECT_EQ(hub.TextOf("//txtColorText"), kPalette[c.q.textID].name);
    EXPECT_EQ(hub.game->txtColorText->color, Color::Hex(kPalette[c.q.colorID].ink));
    ASSERT_TRUE(hub.Tap(c.yes ? "//btnYes" : "//btnNo"));
    hub.ExpectOneAnswerScored(c.right);
    EXPECT_EQ(hub.game->RightColor(), c.right ? 1 : 0);
    hub.ExpectFeedbackThatFades(c.right);
  }
}

TEST(ColorHarmonyRound, EachQuestionShowsAColourNameAndAnotherInAPaletteInk) {
  ColorHarmonyHub hub;
  ASSERT_NE(hub.game, nullptr);
  EXPECT_EQ(hub.hub->gameName, 16);
  ASSERT_EQ(hub.game->ColorNames.size(), hub.game->Colors.size());
  hub.ExpectNoWords();

  hub.StartRound();
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "ColorHarmony_Started"));
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  int yes = 0;
  constexpr int kQuestions = 120;
  for (int i = 0; i < kQuestions; ++i) {
    const Manager& g = *hub.game;
    ASSERT_EQ(hub.TextOf("//txtColorName"), g.ColorNames[g.colorNameID]);
    ASSERT_EQ(g.txtColorText->color, g.Colors[g.colorID]);
    yes += g.colorID == g.colorNameID;
    hub.Answer(i % 2 == 0);
  }
  EXPECT_EQ(hub.game->RightColor(), kQuestions / 2);
  EXPECT_EQ(hub.game->TotalColor(), kQuestions + 1);
  EXPECT_NEAR(yes / double(kQuestions), 1.0 / 6, 0.1);
}

TEST(ColorHarmonyRound, TapsDuringTheNextQuestionDelayAreIgnored) {
  ColorHarmonyHub hub;
  hub.StartRound();
  hub.game->ShowColors({0, 0, 1});
  ASSERT_TRUE(hub.Tap("//btnYes"));
  hub.ExpectLockedUntilTheNextQuestion("//txtColorText");
}

TEST(ColorHarmonyRound, NinetySecondsEndTheRoundCountingTheUnansweredQuestion) {
  ColorHarmonyHub hub;
  hub.Settings().SetInt("BestScore_ColorHarmony", 100);
  hub.Settings().SetInt("BestStat_ColorHarmony", 1);
  hub.game->UpdateScoreData();
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "100");

  hub.StartRound();
  hub.Answer(true);
  hub.Answer(true);
  hub.Answer(false);
  hub.Seconds(90);
  // Two right answers of four questions shown (the last one unanswered).
  hub.ExpectRoundEnded("50%", "50%", 100);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_ColorHarmony"), 100);  // equal: kept
  EXPECT_EQ(hub.Settings().GetInt("BestStat_ColorHarmony"), 2);
  hub.ExpectReset();
  hub.ExpectNoWords();
}

TEST(ColorHarmonyRound, RestartAndExitCancelTheQuestionStillToCome) {
  ColorHarmonyHub hub;
  hub.StartRound();
  hub.Answer(true);
  // An answer, then play again from the pause panel before the next question shows.
  ASSERT_TRUE(hub.Tap("//btnYes"));
  ASSERT_TRUE(hub.Tap("//btnPause"));
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.ExpectReset();
  hub.ExpectNoWords();
  hub.Seconds(0.5f);  // the old question's 0.3 s passed during the new countdown
  hub.ExpectNoWords();
  EXPECT_EQ(hub.game->TotalColor(), 0);
  hub.Seconds(1.95f);
  EXPECT_TRUE(hub.game->canClick);
  EXPECT_EQ(hub.game->TotalColor(), 1);

  // An answer, then exit before the next question shows: nothing appears behind the results.
  hub.Answer(true);
  hub.game->ShowColors({2, 2, 3});
  ASSERT_TRUE(hub.Tap("//btnYes"));
  hub.ExitFromPause("67%", 100);
  hub.Seconds(1);
  hub.ExpectNoWords();
  hub.ExpectReset();
  hub.Seconds(95);
  EXPECT_EQ(hub.Count("ColorHarmony_Completed"), 0);
  hub.BackToHub();
}

}  // namespace
}  // namespace zv
