// Shape Judgement on a headless hub with seeded randomness: the first row and its question, the
// two answer buttons judged on the row shown, the row moving on at once after a right answer and
// a second later after a wrong one (answers stay open meanwhile), the bests written at each right
// answer, the 90-second round and its results, and a row step still waiting when the round is
// reset or left, which never moves the next round's row.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "games/training/shapejudgement/row_card.h"
#include "games/training/shapejudgement/shape_judgement_game.h"
#include "games/training/shapejudgement/shape_judgement_manager.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using ShapeJudgement::kAskedPlace;
using ShapeJudgement::kComparedPlace;
using ShapeJudgement::kRowPlaces;
using ShapeJudgement::Manager;

struct JudgementHub : testing::RoundHub {
  JudgementHub() {
    Open(BuildShapeJudgementGame);
    game = Manager::Instance.Get();
  }
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_TRUE(game->cards[0]);
  }
  // Taps the button that is right (or wrong) for the row shown.
  void Answer(bool right) {
    const bool same = ShapeJudgement::YesIsRight(game->row);
    ASSERT_TRUE(Tap(same == right ? "//btnYes" : "//btnNo"));
  }
  std::array<GameObject*, kRowPlaces> Cards() const {
    std::array<GameObject*, kRowPlaces> out{};
    for (int i = 0; i < kRowPlaces; ++i) out[static_cast<size_t>(i)] = game->cards[static_cast<size_t>(i)].Get();
    return out;
  }
  int Answers() const { return Plays("Right") + Plays("Wrong"); }
  Manager* game = nullptr;
};

TEST(ShapeJudgementRound, TheFirstQuestionComparesTwoCardsOfTheFirstDeal) {
  JudgementHub hub;
  hub.StartRound();
  EXPECT_EQ(hub.game->Totalcards, 1);
  EXPECT_TRUE(hub.Shown("//ShapeJudgementManager/Card4"));
  EXPECT_TRUE(hub.game->Gameplaypanel->ActiveSelf());
  // The round's flag stays set, so the hub keeps treating the round as running.
  EXPECT_TRUE(hub.hub->GameStarted);
  for (int place = 0; place < kRowPlaces; ++place) {
    GameObject* card = hub.game->cards[static_cast<size_t>(place)].Get();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Rect()->AnchoredPosition(), hub.game->places[static_cast<size_t>(place)]);
    EXPECT_FALSE(ShapeJudgement::MarkerShown(card));
  }
}

TEST(ShapeJudgementRound, EachButtonIsJudgedOnTheRowShown) {
  struct Case {
    bool right;
    int score;
    const char* sound;
    int totalAtOnce;  // questions asked right after the answer
  };
  for (const Case c : {Case{true, 50, "Right", 2}, Case{false, 0, "Wrong", 1}}) {
    SCOPED_TRACE(c.sound);
    JudgementHub hub;
    hub.StartRound();
    hub.Answer(c.right);
    EXPECT_EQ(hub.game->Score, c.score);
    EXPECT_EQ(hub.game->rightCards, c.right ? 1 : 0);
    EXPECT_EQ(hub.Plays(c.sound), 1);
    EXPECT_EQ(hub.Answers(), 1);
    EXPECT_EQ(hub.TextOf("//txtScore"), std::to_string(c.score));
    EXPECT_EQ(hub.game->Totalcards, c.totalAtOnce);
    EXPECT_EQ(hub.game->StepPending(), !c.right);
    EXPECT_EQ(hub.Fakes().haptics->plays.size(), c.right ? 0u : 1u);
    EXPECT_TRUE(hub.Find(c.right ? "//RightAnim" : "//WrongAnim"));
    // The bests are written at the answer, not at the round end.
    EXPECT_EQ(hub.Settings().GetInt("BestScore_ShapeJudgement"), c.score);
    EXPECT_EQ(hub.Settings().GetInt("BestStat_ShapeJudgement"), c.right ? 1 : 0);
    for (int place = kAskedPlace; place <= kComparedPlace; ++place)
      EXPECT_EQ(ShapeJudgement::MarkerShown(hub.game->cards[static_cast<size_t>(place)].Get()), c.right) << place;
  }
}

TEST(ShapeJudgementRound, ARightAnswerMovesTheRowOnAtOnce) {
  JudgementHub hub;
  hub.StartRound();
  const auto before = hub.Cards();
  const ShapeJudgement::Row row = hub.game->row;
  hub.Answer(true);
  const auto after = hub.Cards();
  for (int place = 1; place < kRowPlaces; ++place) EXPECT_EQ(after[static_cast<size_t>(place)], before[static_cast<size_t>(place - 1)]);
  EXPECT_NE(after[0], before[0]);
  for (int place = 1; place < kRowPlaces; ++place)
    EXPECT_EQ(hub.game->row.shapes[static_cast<size_t>(place)], row.shapes[static_cast<size_t>(place - 1)]);
  EXPECT_EQ(after[kComparedPlace]->Name(), "Card4");
  // The oldest card slides out and is gone once its move is over; the others reach their places.
  hub.Seconds(0.8f);
  EXPECT_FALSE(hub.Find("//CardExit"));
  for (int place = 0; place < kRowPlaces; ++place)
    EXPECT_EQ(after[static_cast<size_t>(place)]->Rect()->AnchoredPosition(), hub.game->places[static_cast<size_t>(place)]);
  EXPECT_EQ(hub.game->Object().ChildCount(), static_cast<size_t>(kRowPlaces));  // the marks are gone too
}

TEST(ShapeJudgementRound, AfterAWrongAnswerTheRowWaitsASecondAndStillTakesAnswers) {
  struct Case {
    const char* name;
    bool second;        // answer again within the second
    bool secondRight;
    int totalAtOnce;    // after the second answer
    int totalAfter;     // once the second is up
  };
  const Case cases[] = {
      {"no second answer", false, false, 1, 2},
      {"a right second answer moves it twice", true, true, 2, 3},
      {"a wrong second answer brings its own step", true, false, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JudgementHub hub;
    hub.StartRound();
    const ShapeJudgement::Row judged = hub.game->row;
    hub.Answer(false);
    hub.Seconds(0.3f);
    EXPECT_EQ(hub.game->row.shapes, judged.shapes);
    if (c.second) hub.Answer(c.secondRight);
    EXPECT_EQ(hub.game->Totalcards, c.totalAtOnce);
    EXPECT_EQ(hub.game->Score, c.secondRight ? 50 : 0);
    hub.Seconds(0.75f);
    EXPECT_EQ(hub.game->Totalcards, c.totalAfter - (c.second && !c.secondRight ? 1 : 0));
    hub.Seconds(0.4f);
    EXPECT_EQ(hub.game->Totalcards, c.totalAfter);
    EXPECT_FALSE(hub.game->StepPending());
  }
}

TEST(ShapeJudgementRound, NinetySecondsEndTheRoundWithTheQuestionOnDisplayCounted) {
  JudgementHub hub;
  hub.StartRound();
  hub.Answer(true);
  hub.Answer(true);
  hub.Answer(false);
  hub.Seconds(1.1f);
  EXPECT_EQ(hub.game->Totalcards, 4);
  hub.Seconds(87.5f);
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "ShapeJudgement_Completed"));
  hub.Seconds(2);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "ShapeJudgement_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_FALSE(hub.game->Gameplaypanel->ActiveSelf());
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "50%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 100");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "2");
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  EXPECT_TRUE(hub.game->gameover);
  // The round is not reset at its end: the results keep its figures until the next start.
  EXPECT_EQ(hub.game->Score, 100);
  EXPECT_EQ(hub.game->Totalcards, 4);
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.Seconds(2.1f);
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.game->Totalcards, 1);
  EXPECT_EQ(hub.TextOf("//txtScore"), "0");
}

// A wrong answer just before the round is reset, ended or left leaves a row step waiting: it is
// cancelled, so it never moves the next round's row, counts a question or reaches a destroyed
// controller.
TEST(ShapeJudgementRound, AWaitingRowStepDiesWithTheRound) {
  enum class Reset { Restart, Exit, RoundEnd, Leave };
  for (const Reset how : {Reset::Restart, Reset::Exit, Reset::RoundEnd, Reset::Leave}) {
    SCOPED_TRACE(static_cast<int>(how));
    JudgementHub hub;
    hub.StartRound();
    if (how == Reset::RoundEnd) hub.Seconds(90 - 0.5f - 4 * testing::AppTestScene::kFrame);
    hub.Answer(false);
    ASSERT_TRUE(hub.game->StepPending());
    switch (how) {
      case Reset::Restart:
        ASSERT_TRUE(hub.Tap("//btnPause"));
        ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnRestart"));
        break;
      case Reset::Exit:
        ASSERT_TRUE(hub.Tap("//btnPause"));
        ASSERT_TRUE(hub.Tap("//btnExitGame"));
        break;
      case Reset::RoundEnd:
        hub.Seconds(0.7f);
        ASSERT_TRUE(hub.game->gameover);
        break;
      case Reset::Leave:
        hub.hub->btnBackToMainMenu();
        hub.Seconds(1.5f);
        EXPECT_FALSE(Manager::Instance);
        continue;
    }
    EXPECT_FALSE(hub.game->StepPending());
    const int total = hub.game->Totalcards;
    hub.Seconds(1.2f);
    EXPECT_EQ(hub.game->Totalcards, total);
    if (how == Reset::Exit || how == Reset::RoundEnd) {
      ASSERT_TRUE(hub.Tap("//btnRestart"));
    }
    hub.Seconds(2.2f);
    // The new round: its own first row only, counted from one, with nothing moved by the old step.
    ASSERT_TRUE(hub.game->cards[0]);
    EXPECT_EQ(hub.game->Totalcards, 1);
    EXPECT_EQ(hub.game->Score, 0);
    for (int place = 0; place < kRowPlaces; ++place)
      EXPECT_EQ(hub.game->cards[static_cast<size_t>(place)]->Rect()->AnchoredPosition(), hub.game->places[static_cast<size_t>(place)]);
    EXPECT_EQ(hub.game->Object().ChildCount(), static_cast<size_t>(kRowPlaces));
    hub.Seconds(1.2f);
    EXPECT_EQ(hub.game->Totalcards, 1);
  }
}

TEST(ShapeJudgementRound, AnswersCountOnlyWhileTheRoundPlays) {
  JudgementHub hub;
  hub.game->btnYes();  // before any round
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1);
  hub.game->btnNo();  // during the countdown
  EXPECT_EQ(hub.Answers(), 0);
  EXPECT_FALSE(hub.game->Gameplaypanel->ActiveSelf());
  hub.Seconds(1);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  hub.Tap("//btnYes");  // the pause panel covers the buttons
  EXPECT_EQ(hub.Answers(), 0);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  hub.Answer(true);
  EXPECT_EQ(hub.Answers(), 1);
}

}  // namespace
}  // namespace zv
