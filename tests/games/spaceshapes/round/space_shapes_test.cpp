// Space Shapes on a headless hub with seeded randomness: taps on the odd shape and on the others
// judged on the board shown, one tap per board, the odd shape revealed and the next board a
// second later, the stages by board number, the level caption, the 90-second round and its
// results, and a next board still waiting when the round is reset or left, which never appears,
// is counted or judged in the next round.
#include <gtest/gtest.h>

#include <string>

#include "games/training/spaceshapes/select_shape.h"
#include "games/training/spaceshapes/space_shapes_game.h"
#include "games/training/spaceshapes/space_shapes_manager.h"
#include "hub/round/round_hub_fixture.h"
#include "platform/input/script_pointer.h"

namespace zv {
namespace {

using SpaceShapes::Manager;
using SpaceShapes::SelectShape;
using SpaceShapes::Stage;

struct ShapesHub : testing::RoundHub {
  ShapesHub() {
    Open(BuildSpaceShapesGame);
    game = Manager::Instance.Get();
  }
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_TRUE(game->RightShape);
  }
  GameObject* AnotherShape() const {
    for (GameObject* child : game->Object().Children())
      if (auto* s = child->GetComponent<SelectShape>(); s && !s->isRight && !child->IsPendingDestroy()) return child;
    return nullptr;
  }
  int Shapes() const {
    int n = 0;
    for (GameObject* child : game->Object().Children()) n += child->GetComponent<SelectShape>() && !child->IsPendingDestroy();
    return n;
  }
  // Taps the odd shape (or another one) as a player would.
  void TapShape(bool odd) {
    GameObject* shape = odd ? game->RightShape.Get() : AnotherShape();
    ASSERT_TRUE(shape);
    ASSERT_TRUE(TapObject(scene, shape));
    Frames(1);
  }
  int Answers() const { return Plays("Right") + Plays("Wrong"); }
  Manager* game = nullptr;
};

TEST(SpaceShapesRound, EachTapIsJudgedOnTheBoardShown) {
  struct Case {
    bool odd;
    int score;
    const char* sound;
  };
  for (const Case c : {Case{true, 50, "Right"}, Case{false, 0, "Wrong"}}) {
    SCOPED_TRACE(c.sound);
    ShapesHub hub;
    hub.StartRound();
    EXPECT_EQ(hub.game->TotalShapes, 1);
    EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Level 1");
    Ref<GameObject> odd = hub.game->RightShape;
    hub.TapShape(c.odd);
    EXPECT_EQ(hub.game->Score, c.score);
    EXPECT_EQ(hub.game->RightShapes, c.odd ? 1 : 0);
    EXPECT_EQ(hub.Plays(c.sound), 1);
    EXPECT_EQ(hub.Answers(), 1);
    EXPECT_EQ(hub.TextOf("//txtScore"), std::to_string(c.score));
    EXPECT_EQ(hub.Settings().GetInt("BestScore_SpaceShapes"), c.score);
    EXPECT_EQ(hub.Fakes().haptics->plays.size(), c.odd ? 0u : 1u);
    EXPECT_TRUE(hub.Find(c.odd ? "//RightAnim" : "//WrongAnim"));
    EXPECT_EQ(hub.game->levelID, 1);
    EXPECT_FALSE(hub.game->RightShape);
    // Right or wrong, the odd shape shows itself until the next board.
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->FindChild("Halo"));
    EXPECT_TRUE(hub.game->BoardPending());
  }
}

TEST(SpaceShapesRound, OnlyTheFirstTapOnABoardCountsAndTheNextComesASecondLater) {
  ShapesHub hub;
  hub.StartRound();
  Ref<GameObject> odd = hub.game->RightShape;
  hub.TapShape(false);
  ASSERT_TRUE(odd);
  ASSERT_TRUE(TapObject(hub.scene, odd.Get()));
  hub.Frames(1);
  hub.TapShape(false);
  EXPECT_EQ(hub.Answers(), 1);
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.game->levelID, 1);
  hub.Seconds(0.9f);
  EXPECT_EQ(hub.game->TotalShapes, 1);
  EXPECT_TRUE(odd);
  hub.Seconds(0.1f);
  EXPECT_EQ(hub.game->TotalShapes, 2);
  EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Level 2");
  hub.Frames(1);
  EXPECT_FALSE(odd);  // the previous board is gone
  EXPECT_TRUE(hub.game->RightShape);
  EXPECT_EQ(hub.Shapes(), static_cast<int>(hub.game->board.shapes.size()));
}

TEST(SpaceShapesRound, TheTwelfthBoardIsTheFirstMediumAndTheTwentySecondTheFirstHard) {
  ShapesHub hub;
  hub.StartRound();
  for (int boardNumber = 1; boardNumber <= 23; ++boardNumber) {
    SCOPED_TRACE(boardNumber);
    const Stage expected = boardNumber <= 11 ? Stage::Easy : boardNumber <= 21 ? Stage::Medium : Stage::Hard;
    EXPECT_EQ(hub.game->board.stage, expected);
    EXPECT_EQ(hub.game->TotalShapes, boardNumber);
    EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Level " + std::to_string(boardNumber));
    EXPECT_EQ(hub.Shapes(), static_cast<int>(hub.game->board.shapes.size()));
    // Whatever the answers were: alternate right and wrong.
    hub.TapShape(boardNumber % 2 == 0);
    hub.Seconds(1);
    hub.Frames(1);
  }
}

TEST(SpaceShapesRound, TapsCountOnlyWhileTheRoundRunsUnpaused) {
  ShapesHub hub;
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1);
  EXPECT_FALSE(hub.game->RightShape);  // nothing to tap during the countdown
  hub.Seconds(1);
  ASSERT_TRUE(hub.game->RightShape);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  SelectShape* odd = hub.game->RightShape->GetComponent<SelectShape>();
  hub.game->OnShapeTapped(*odd);  // even a tap that reached the shape under the pause panel
  EXPECT_EQ(hub.Answers(), 0);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  hub.TapShape(true);
  EXPECT_EQ(hub.Plays("Right"), 1);
}

TEST(SpaceShapesRound, NinetySecondsEndTheRoundWithTheBoardOnDisplayCounted) {
  ShapesHub hub;
  hub.StartRound();
  hub.TapShape(true);
  hub.Seconds(1.1f);
  hub.TapShape(false);
  hub.Seconds(1.1f);
  hub.TapShape(true);
  hub.Seconds(1.1f);  // a fourth board shown, unanswered
  EXPECT_EQ(hub.game->TotalShapes, 4);
  hub.Seconds(85.5f);
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "SpaceShapes_Completed"));
  hub.Seconds(2);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "SpaceShapes_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  EXPECT_FALSE(hub.Shown("//LevelNumberHolder"));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "50%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 100");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "2");
  EXPECT_TRUE(hub.game->gameover);
  hub.Frames(1);
  EXPECT_EQ(hub.game->Object().ChildCount(), 0u);
  EXPECT_EQ(hub.game->TotalShapes, 0);
  EXPECT_EQ(hub.game->levelID, 0);
  EXPECT_FALSE(hub.hub->GameStarted);
}

// A tap just before the round is reset, ended or left leaves a next board waiting: it is stopped,
// so it never appears, is counted or takes a tap in the next round, and never reaches a destroyed
// controller.
TEST(SpaceShapesRound, AWaitingNextBoardDiesWithTheRound) {
  enum class Reset { Restart, Exit, RoundEnd, Leave };
  for (const Reset how : {Reset::Restart, Reset::Exit, Reset::RoundEnd, Reset::Leave}) {
    SCOPED_TRACE(static_cast<int>(how));
    ShapesHub hub;
    hub.StartRound();
    if (how == Reset::RoundEnd) hub.Seconds(90 - 0.5f - 4 * testing::AppTestScene::kFrame);
    hub.TapShape(true);
    ASSERT_TRUE(hub.game->BoardPending());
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
    EXPECT_FALSE(hub.game->BoardPending());
    hub.Seconds(1.2f);
    EXPECT_EQ(hub.game->TotalShapes, 0);
    EXPECT_FALSE(hub.game->RightShape);
    EXPECT_EQ(hub.Shapes(), 0);
    if (how == Reset::Exit || how == Reset::RoundEnd) {
      ASSERT_TRUE(hub.Tap("//btnRestart"));
    }
    hub.Seconds(2.2f);
    // The new round: its own first board only, counted from one, at level 1.
    ASSERT_TRUE(hub.game->RightShape);
    EXPECT_EQ(hub.game->TotalShapes, 1);
    EXPECT_EQ(hub.game->levelID, 0);
    EXPECT_EQ(hub.game->Score, 0);
    EXPECT_EQ(hub.game->board.stage, Stage::Easy);
    EXPECT_EQ(hub.Shapes(), static_cast<int>(hub.game->board.shapes.size()));
    hub.Seconds(1.2f);
    EXPECT_EQ(hub.game->TotalShapes, 1);
  }
}

}  // namespace
}  // namespace zv
