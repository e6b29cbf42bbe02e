// Plane Direction on a headless hub with seeded randomness: swipes fed as pointer drags and
// judged against the group shown, the half second before the next group, the 90-second round
// and its results, and a next group still pending when the round is reset (restart, exit, round
// end), which never appears in the next round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/training/planedirection/plane_direction_game.h"
#include "games/training/planedirection/plane_direction_manager.h"
#include "games/training/planedirection/plane_group_view.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"
#include "platform/input/input.h"

namespace zv {
namespace {

using PlaneDirection::DraggedDirection;
using PlaneDirection::Manager;

struct PlaneHub : testing::RoundHub {
  PlaneHub() {
    Open(BuildPlaneDirectionGame);
    game = Manager::Instance.Get();
  }
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_TRUE(game->CurrentLevel);
  }
  // A drag on the screen (pixels, y down) from `from` by `by` (y up), over a few frames.
  void Drag(Vec2 by, Vec2 from = {540, 1000}) {
    Input& input = Input::Of(scene);
    input.PointerDown(0, from);
    Frames(1);
    const Vec2 to{from.x + by.x, from.y - by.y};
    input.PointerMove(0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    Frames(1);
    input.PointerMove(0, to);
    Frames(1);
    input.PointerUp(0, to);
    Frames(1);
  }
  static Vec2 Towards(DraggedDirection d, float length = 200) {
    switch (d) {
      case DraggedDirection::Up: return {0, length};
      case DraggedDirection::Down: return {0, -length};
      case DraggedDirection::Right: return {length, 0};
      case DraggedDirection::Left: return {-length, 0};
    }
    return {};
  }
  DraggedDirection Expected() const { return game->CurrentLevel->GetComponent<PlaneDirection::Direction>()->myDirection; }
  DraggedDirection WrongOne() const {
    return Expected() == DraggedDirection::Up ? DraggedDirection::Left : DraggedDirection::Up;
  }
  void Swipe(bool right) { Drag(Towards(right ? Expected() : WrongOne())); }
  std::string FinishText(Ref<Text> LevelSelection::*field) const { return (LevelSelection::Instance.Get()->*field)->GetText(); }
  Manager* game = nullptr;
};

TEST(PlaneDirectionRound, EachSwipeIsJudgedOnTheGroupShown) {
  struct Case {
    bool right;
    int score;
    const char* sound;
  };
  for (const Case c : {Case{true, 50, "Right"}, Case{false, 0, "Wrong"}}) {
    SCOPED_TRACE(c.sound);
    PlaneHub hub;
    hub.StartRound();
    EXPECT_EQ(hub.game->currentDirection, PlaneDirection::DirectionName(hub.Expected()));
    EXPECT_EQ(hub.game->TotalPlanes, 1);
    hub.Swipe(c.right);
    EXPECT_EQ(hub.game->Score, c.score);
    EXPECT_EQ(hub.game->RightPlanes, c.right ? 1 : 0);
    EXPECT_EQ(hub.TextOf("//txtScore"), std::to_string(c.score));
    EXPECT_EQ(hub.Plays(c.sound), 1);
    EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
    EXPECT_EQ(hub.Settings().GetInt("BestScore_PlaneDirection"), c.score);
    EXPECT_EQ(hub.Settings().GetInt("BestStat_PlaneDirection"), c.right ? 1 : 0);
    EXPECT_EQ(hub.Fakes().haptics->plays.size(), c.right ? 0u : 1u);  // a light vibration when wrong
    EXPECT_TRUE(hub.Find(c.right ? "//RightAnim" : "//WrongAnim"));
    EXPECT_TRUE(hub.Find("//PlaneGroup/Plane0/Judged"));  // the answer plane is ringed
    EXPECT_EQ(hub.game->currentDirection, "None");
  }
}

TEST(PlaneDirectionRound, AJudgedGroupIgnoresSwipesUntilTheNextComesHalfASecondLater) {
  PlaneHub hub;
  hub.StartRound();
  hub.Swipe(true);
  Ref<GameObject> judged = hub.game->CurrentLevel;
  for (DraggedDirection d : {DraggedDirection::Up, DraggedDirection::Down, DraggedDirection::Left})
    hub.Drag(PlaneHub::Towards(d, 60));
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
  EXPECT_EQ(hub.game->CurrentLevel.Get(), judged.Get());
  EXPECT_EQ(hub.game->TotalPlanes, 1);
  // 12 frames have passed since the judged swipe; the next group is due 0.5 s after it.
  hub.Seconds(0.25f);
  EXPECT_EQ(hub.game->TotalPlanes, 1);
  hub.Seconds(0.1f);
  EXPECT_EQ(hub.game->TotalPlanes, 2);
  hub.Frames(1);
  EXPECT_FALSE(judged);
  EXPECT_NE(hub.game->currentDirection, "None");
}

TEST(PlaneDirectionRound, ShortDragsAndTapsLeaveTheGroupWaiting) {
  PlaneHub hub;
  hub.StartRound();
  hub.Drag({9, 0});
  hub.Drag({0, -9});
  hub.Drag({6, 6});
  hub.Drag({0, 0});
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 0);
  EXPECT_EQ(hub.game->currentDirection, PlaneDirection::DirectionName(hub.Expected()));
  // Ten pixels make a swipe.
  hub.Drag(PlaneHub::Towards(hub.Expected(), 10));
  EXPECT_EQ(hub.game->Score, 50);
}

TEST(PlaneDirectionRound, SwipesCountOnlyWhileTheRoundRunsUnpaused) {
  PlaneHub hub;
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1);
  hub.Drag({0, 200});  // during the countdown
  hub.Seconds(1);
  ASSERT_TRUE(hub.game->CurrentLevel);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  hub.Swipe(true);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 0);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  hub.Swipe(false);
  EXPECT_EQ(hub.Plays("Wrong"), 1);
}

TEST(PlaneDirectionRound, NinetySecondsEndTheRoundWithTheGroupOnDisplayCounted) {
  PlaneHub hub;
  hub.StartRound();
  hub.Swipe(true);
  hub.Seconds(0.6f);
  hub.Swipe(true);
  hub.Seconds(0.6f);
  hub.Swipe(false);
  hub.Seconds(0.6f);  // a fourth group shown, unanswered
  EXPECT_EQ(hub.game->TotalPlanes, 4);
  hub.Seconds(86);
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Complete, "PlaneDirection_Completed"));
  hub.Seconds(2);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "PlaneDirection_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "50%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 100");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "2");
  EXPECT_FLOAT_EQ(hub.hub->TimerFiller->GetFillAmount(), 0);
  EXPECT_TRUE(hub.game->gameover);
  hub.Frames(1);
  EXPECT_EQ(hub.game->Object().ChildCount(), 0u);
  EXPECT_EQ(hub.game->TotalPlanes, 0);
  EXPECT_FALSE(hub.hub->GameStarted);
}

// A swipe judged just before the round is reset leaves a next group pending: the reset cancels
// it, so it never shows, is never counted and takes no swipe in the next round.
TEST(PlaneDirectionRound, APendingNextGroupDiesWithTheRound) {
  enum class Reset { Restart, Exit, RoundEnd };
  for (const Reset how : {Reset::Restart, Reset::Exit, Reset::RoundEnd}) {
    SCOPED_TRACE(static_cast<int>(how));
    PlaneHub hub;
    hub.StartRound();
    if (how == Reset::RoundEnd) hub.Seconds(90 - 0.3f - 4 * testing::AppTestScene::kFrame);
    hub.Swipe(true);
    ASSERT_TRUE(hub.game->IsInvoking("GenLevel"));
    switch (how) {
      case Reset::Restart:
        ASSERT_TRUE(hub.Tap("//btnPause"));
        ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnRestart"));
        break;
      case Reset::Exit:
        ASSERT_TRUE(hub.Tap("//btnPause"));
        ASSERT_TRUE(hub.Tap("//btnExitGame"));
        break;
      case Reset::RoundEnd: hub.Seconds(0.3f); break;
    }
    ASSERT_FALSE(hub.game->started);
    EXPECT_FALSE(hub.game->IsInvoking("GenLevel"));
    hub.Seconds(0.6f);
    EXPECT_EQ(hub.game->TotalPlanes, 0);
    EXPECT_FALSE(hub.game->CurrentLevel);
    EXPECT_EQ(hub.game->currentDirection, "None");
    hub.Drag({0, 200});
    EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);

    if (how != Reset::Restart) {
      ASSERT_TRUE(hub.Tap("//btnRestart"));
    }
    hub.Seconds(2.1f);
    // The new round: its own first group only, scored from zero.
    ASSERT_TRUE(hub.game->CurrentLevel);
    EXPECT_EQ(hub.game->TotalPlanes, 1);
    EXPECT_EQ(hub.game->Score, 0);
    EXPECT_EQ(hub.game->Object().ChildCount(), 1u);
  }
}

}  // namespace
}  // namespace zv
