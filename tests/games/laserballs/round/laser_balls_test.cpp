// Laser Balls on a headless hub with seeded randomness and the real 2D physics: the launches
// over time, a ball bounced by the platform and scored as it leaves the scoring zone, a ball
// missed and lost below, no tunnelling through the platform even far faster than any launch,
// the platform's pointer control, and the round's end with balls still in flight.
#include <gtest/gtest.h>

#include "games/training/laserballs/ball_controller.h"
#include "games/training/laserballs/laser_ball_manager.h"
#include "games/training/laserballs/laser_balls_game.h"
#include "games/training/laserballs/platform_controller.h"
#include "games/training/laserballs/rules/laser_launch.h"
#include "hub/round/round_hub_fixture.h"
#include "platform/input/input.h"
#include "hub/round_results.h"
#include "platform/physics/rigidbody2d.h"

namespace zv {
namespace {

using LaserBall::BallController;
using LaserBall::Manager;

struct LaserHub : testing::RoundHub {
  LaserHub() {
    Open(BuildLaserBallsGame);
    game = Manager::Instance.Get();
  }
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_EQ(game->TotalBalls, 1);
  }
  // The screen point (pixels, y down) above world x `x`.
  Vec2 ScreenAt(float x) const {
    const Vec2 canvas = game->ToCanvas({x, LaserBall::kPlatformY});
    return {canvas.x + 540, 960 - canvas.y};
  }
  float PlatformX() const { return game->Platform->Object().Position().x; }
  BallController* FirstBall() const {
    auto balls = game->Balls();
    return balls.empty() ? nullptr : balls.front();
  }
  // Runs frames while the pointer stays held above world x `x`(frame by frame from `follow`).
  void HoldUnder(Ref<BallController> ball, float seconds) {
    Input& input = Input::Of(scene);
    input.PointerDown(0, ScreenAt(ball ? ball->Object().Position().x : 0));
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (ball) input.PointerMove(0, ScreenAt(ball->Object().Position().x));
      Frames(1);
    }
    input.PointerUp(0, ScreenAt(0));
    Frames(1);
  }
  Manager* game = nullptr;
};

TEST(LaserBallsRound, TheFirstBallComesAtOnceTheNextTwoSecondsLaterThenEveryTwoAndAHalfToFour) {
  LaserHub hub;
  hub.StartRound();
  Ref<BallController> first = hub.FirstBall();
  ASSERT_TRUE(first);
  hub.Frames(2);
  // Pushed sideways only, towards the middle, then falling.
  const Vec2 v = first->rb->Velocity();
  EXPECT_NEAR(std::fabs(v.x), 1, 1e-4);
  EXPECT_LT(v.x * first->Object().Position().x, 0);
  hub.Seconds(1.9f);
  EXPECT_EQ(hub.game->TotalBalls, 1);
  hub.Seconds(0.15f);
  EXPECT_EQ(hub.game->TotalBalls, 2);
  hub.Seconds(2.45f);
  EXPECT_EQ(hub.game->TotalBalls, 2);
  hub.Seconds(1.6f);
  EXPECT_EQ(hub.game->TotalBalls, 3);
}

// Physics steps at 50 Hz and frames come at 60 Hz: the picture still moves on every frame, by
// about the same distance, instead of standing still on frames without a step.
TEST(LaserBallsRound, AFallingBallsPictureMovesOnEveryFrame) {
  LaserHub hub;
  hub.StartRound();
  Ref<BallController> ball = hub.FirstBall();
  hub.Seconds(0.3f);
  float last = ball->view->Rect()->AnchoredPosition().y, lastStep = 0;
  for (int i = 0; i < 20; ++i) {
    hub.Frames(1);
    const float y = ball->view->Rect()->AnchoredPosition().y, step = last - y;
    EXPECT_GT(step, 0);
    if (lastStep > 0) {
      EXPECT_NEAR(step, lastStep, lastStep * 0.5f);
    }
    last = y;
    lastStep = step;
  }
}

TEST(LaserBallsRound, ABallBouncedOffThePlatformScoresAsItLeavesTheZone) {
  LaserHub hub;
  hub.StartRound();
  Ref<BallController> ball = hub.FirstBall();
  hub.HoldUnder(ball, 1.1f);
  ASSERT_TRUE(ball);
  EXPECT_TRUE(ball->addscore);
  EXPECT_NEAR(ball->rb->Velocity().y, 10, 1.0);  // on its way up
  EXPECT_EQ(hub.game->Score, 0);
  hub.Seconds(0.7f);
  EXPECT_FALSE(ball);
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.game->RightBalls, 1);
  EXPECT_EQ(hub.TextOf("//txtScore"), "50");
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_EQ(hub.Settings().GetInt("BestScore_LaserBalls"), 50);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_LaserBalls"), 1);
}

TEST(LaserBallsRound, AMissedBallFallsThroughTheZoneUnscoredAndIsLostBelow) {
  LaserHub hub;
  hub.StartRound();
  Ref<BallController> ball = hub.FirstBall();
  ASSERT_TRUE(ball);
  const float side = ball->Object().Position().x;
  hub.Seconds(1.15f);
  ASSERT_TRUE(ball);  // through the scoring zone, past the platform left in the middle
  EXPECT_LT(ball->Object().Position().y, LaserBall::kPlatformY);
  EXPECT_FALSE(ball->addscore);
  EXPECT_LT(std::fabs(ball->Object().Position().x), std::fabs(side));
  hub.Seconds(0.35f);
  EXPECT_FALSE(ball);
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.Plays("Right"), 0);
  EXPECT_EQ(hub.game->TotalBalls, 1);
}

// The fastest ball in play meets the platform at about 11 units/s, a twentieth of a unit a step;
// a ball ten times faster moves further in one step than the platform is thick and still bounces.
TEST(LaserBallsRound, AFarFasterBallStillBouncesOffThePlatformInsteadOfPassingThrough) {
  for (const float speed : {11.f, 60.f, 120.f, 300.f}) {
    SCOPED_TRACE(speed);
    LaserHub hub;
    hub.StartRound();
    Ref<BallController> ball = hub.FirstBall();
    hub.Frames(1);
    ball->Object().SetLocalPosition(Vec3{0, 2.5f, 0});
    ball->rb->SetVelocity({0, -speed});
    bool bounced = false;
    for (int i = 0; i < 40 && ball && !bounced; ++i) {
      hub.Frames(1);
      bounced = ball && ball->addscore;
    }
    ASSERT_TRUE(bounced);
    EXPECT_GT(ball->Object().Position().y, LaserBall::kPlatformY);
    EXPECT_GT(ball->rb->Velocity().y, 0);
  }
}

TEST(LaserBallsRound, ThePlatformFollowsAHeldPointerWithinItsLimitsOnlyDuringPlay) {
  LaserHub hub;
  Input& input = Input::Of(hub.scene);
  input.PointerDown(0, hub.ScreenAt(-1));  // before the round
  hub.Frames(2);
  input.PointerUp(0, hub.ScreenAt(-1));
  EXPECT_FLOAT_EQ(hub.PlatformX(), 0);
  hub.StartRound();
  for (const auto& [pointer, expected] : {std::pair{-1.f, -1.f}, {-3.3f, -2.5f}, {3.3f, 2.5f}, {1.2f, 1.2f}}) {
    input.PointerDown(0, hub.ScreenAt(pointer));
    hub.Frames(2);
    EXPECT_NEAR(hub.PlatformX(), expected, 1e-4);
    EXPECT_FLOAT_EQ(hub.game->Platform->Object().Position().y, LaserBall::kPlatformY);
    input.PointerUp(0, hub.ScreenAt(pointer));
    hub.Frames(1);
  }
  // With the pointer up nothing moves it.
  input.PointerMove(0, hub.ScreenAt(-2));
  hub.Frames(3);
  EXPECT_NEAR(hub.PlatformX(), 1.2f, 1e-4);
}

TEST(LaserBallsRound, TheRoundEndDestroysTheBallsInFlightThatCountedAsLaunched) {
  LaserHub hub;
  hub.StartRound();
  Ref<BallController> ball = hub.FirstBall();
  hub.HoldUnder(ball, 1.8f);
  ASSERT_EQ(hub.game->RightBalls, 1);
  hub.Seconds(hub.game->timer - 0.3f);
  // The platform stayed where it caught the first ball: balls from that side keep landing there.
  const int launched = hub.game->TotalBalls, right = hub.game->RightBalls;
  ASSERT_FALSE(hub.game->Balls().empty());
  ASSERT_LT(right, launched);
  hub.Seconds(0.4f);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "LaserBalls_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: " + std::to_string(50 * right));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), PercentText(AccuracyPercent(right, launched)));
  hub.Frames(1);
  EXPECT_TRUE(hub.game->Balls().empty());
  EXPECT_EQ(hub.game->Object().ChildCount(), 0u);
  EXPECT_EQ(hub.game->TotalBalls, 0);
  EXPECT_FLOAT_EQ(hub.PlatformX(), 0);
  // Nothing comes after the end.
  hub.Seconds(5);
  EXPECT_TRUE(hub.game->Balls().empty());
}

}  // namespace
}  // namespace zv
