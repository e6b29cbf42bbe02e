// The ball sort board on a headless hub: tap rules, follow-up moves, undo, completion and its keys,
// the complete look, the extra holder, holder layouts, reloading a level, the sound gate and
// ball flights. Boards are small levels written here; taps go through the real input path.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/ballsort/ball.h"
#include "games/ballsort/ball_sort_board.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/ball_sort_sounds.h"
#include "games/ballsort/holder.h"
#include "games/ballsort/level_manager.h"
#include "hub/round/round_hub_fixture.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace zv {
namespace {

using zuballsort::Ball;
using zuballsort::GameManager;
using zuballsort::HolderBalls;
using zuballsort::LevelManager;
using Columns = std::vector<HolderBalls>;

class BallSortBoard : public ::testing::Test {
 protected:
  BallSortBoard() {
    screen = app.scene.CreateObject("GamePlayScene", app.canvas);
    screen->SetActive(false);
    board = zuballsort::BuildBallSortBoard(screen);
    completedToken = LevelManager::LevelCompleted.Add([this] { ++completions; });
  }
  ~BallSortBoard() override { LevelManager::LevelCompleted.Remove(completedToken); }

  // Shows the play screen with a level of these holders (hiding it first when shown).
  void Load(const Columns& columns, int no = 1) {
    zuballsort::Level level;
    level.no = no;
    for (const HolderBalls& column : columns) level.map.push_back({column});
    GameManager::LoadGameData = {zuballsort::GameMode::Easy, level};
    screen->SetActive(false);
    screen->SetActive(true);
    app.Frames(1);
  }

  zuballsort::Holder& H(int i) const { return *board->Holders().at(static_cast<size_t>(i)); }
  Columns Board() const {
    Columns out;
    for (const auto& h : board->Holders()) out.push_back(h->Groups());
    return out;
  }
  int Selected() const {
    for (size_t i = 0; i < board->Holders().size(); ++i)
      if (board->Holders()[i]->IsPending()) return static_cast<int>(i);
    return -1;
  }
  void Tap(int holder) { ASSERT_TRUE(app.Tap("//Holder" + std::to_string(holder))) << holder; }
  void Taps(const std::vector<int>& holders) {
    for (int h : holders) Tap(h);
  }
  void Settle() { app.Seconds(1.5f); }
  bool Complete(int i) const { return H(i)._completeSprite->ActiveSelf() && !H(i)._incompleteSprite->ActiveSelf(); }

  testing::RoundHub app;
  GameObject* screen = nullptr;
  LevelManager* board = nullptr;
  int completions = 0;
  int completedToken = 0;
};

TEST_F(BallSortBoard, TapRules) {
  struct Case {
    const char* name;
    Columns start;
    std::vector<int> taps;
    Columns end;
    int selected;
  };
  const Case cases[] = {
      {"onto an empty holder whatever the colour", {{0, 1}, {}}, {0, 1}, {{0}, {1}}, -1},
      {"onto the same colour with room", {{0}, {1, 0}}, {0, 1}, {{}, {1, 0, 0}}, -1},
      {"onto a full holder of the same colour: refused, the full one selected",
       {{0}, {1, 0, 0, 0}},
       {0, 1},
       {{0}, {1, 0, 0, 0}},
       1},
      {"onto another colour: refused, the selection moves", {{0}, {1}}, {0, 1}, {{0}, {1}}, 1},
      {"the selected holder again drops its ball back", {{0}, {1}}, {0, 0}, {{0}, {1}}, -1},
      {"an empty holder with nothing selected", {{0}, {}}, {1}, {{0}, {}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.start);
    Taps(c.taps);
    Settle();
    EXPECT_EQ(Board(), c.end);
    EXPECT_EQ(Selected(), c.selected);
    // Resting balls sit in their slots; the selected holder's top ball waits at its selection point.
    for (int i = 0; i < static_cast<int>(c.end.size()); ++i)
      for (int k = 0; k < H(i).BallCount(); ++k) {
        const bool lifted = i == c.selected && k == H(i).BallCount() - 1;
        const Vec2 want = lifted ? H(i).PendingPoint() : H(i).GetBallPosition(k);
        const Vec2 got = H(i).BallAt(k)->Object().Position().xy();
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
      }
  }
}

TEST_F(BallSortBoard, SelectionAndMovesPlayTheirSounds) {
  Load({{0}, {}});
  Tap(0);
  EXPECT_EQ(app.Plays(zuballsort::kPopClip), 1);
  EXPECT_FLOAT_EQ(app.Fakes().audio->plays.back().volume, 0.35f);
  Tap(1);
  EXPECT_EQ(app.Plays(zuballsort::kPutClip), 1);
}

TEST_F(BallSortBoard, FollowUpMovesCarryTheRunOneBallEvery015Seconds) {
  Load({{1, 0, 0, 0}, {}, {2}, {}});
  Taps({0, 1});
  EXPECT_EQ(H(1).BallCount(), 1);
  // The player moves meanwhile: taps are taken while the follow-up moves run.
  Taps({2, 3});
  EXPECT_EQ(Board(), (Columns{{1, 0, 0}, {0}, {}, {2}}));
  app.Seconds(0.1f);
  EXPECT_EQ(H(1).BallCount(), 1);
  app.Seconds(0.1f);
  EXPECT_EQ(H(1).BallCount(), 2);
  app.Seconds(0.15f);
  EXPECT_EQ(Board(), (Columns{{1}, {0, 0, 0}, {}, {2}}));
}

TEST_F(BallSortBoard, FollowUpMovesStopWhenTheTargetIsFullOrTheRunIsBroken) {
  struct Case {
    const char* name;
    Columns start;
    std::vector<int> taps;
    Columns end;
  };
  const Case cases[] = {
      {"target full after one follow-up", {{0, 0, 0}, {0, 0}}, {0, 1}, {{0}, {0, 0, 0, 0}}},
      {"the run ends at another colour", {{2, 0, 0}, {}}, {0, 1}, {{2}, {0, 0}}},
      // The second tap move takes the ball the first one's follow-up would have moved.
      {"the player took the next ball", {{0, 0, 0}, {}, {}}, {0, 1, 0, 2}, {{}, {0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.start);
    Taps(c.taps);
    Settle();
    EXPECT_EQ(Board(), c.end);
  }
}

TEST_F(BallSortBoard, UndoAfterFollowUpMovesReturnsOnlyTheLastBall) {
  Load({{1, 0, 0, 0}, {}, {0}});
  EXPECT_FALSE(board->HaveUndo());
  Taps({0, 1});
  Settle();
  ASSERT_EQ(Board(), (Columns{{1}, {0, 0, 0}, {0}}));
  board->OnClickUndo();
  Settle();
  EXPECT_EQ(Board(), (Columns{{1, 0}, {0, 0}, {0}}));
  EXPECT_TRUE(board->HaveUndo());
  EXPECT_EQ(app.Settings().GetInt("UndoCount"), 999);
  board->OnClickUndo();
  board->OnClickUndo();
  Settle();
  EXPECT_EQ(Board(), (Columns{{1, 0, 0, 0}, {}, {0}}));
  EXPECT_FALSE(board->HaveUndo());
  board->OnClickUndo();  // nothing left to take back
  EXPECT_EQ(app.Settings().GetInt("UndoCount"), 997);
}

TEST_F(BallSortBoard, SolvingRaisesLevelCompletedOnceAndWritesTheKeys) {
  struct Case {
    int no, lastPlayed;
    int totalUnlocked;  // expected
  };
  const Case cases[] = {{2, 1, 3}, {1, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    app.Settings().SetInt("LastLevelPlayed", c.lastPlayed);
    app.Settings().SetInt("TotalLevelsUnlocked", 1);
    completions = 0;
    Load({{0, 0}, {0}, {}}, c.no);
    // Two holders holding only one colour do not solve the level.
    Taps({1, 2});
    Settle();
    EXPECT_EQ(board->CurrentState, LevelManager::State::Playing);
    EXPECT_EQ(completions, 0);
    Taps({2, 0});
    Settle();
    EXPECT_EQ(board->CurrentState, LevelManager::State::Over);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(app.Plays(zuballsort::kWinClip), c.no == 2 ? 1 : 2);
    const std::string name = "ZozuravIvududa";
    EXPECT_EQ(app.Settings().GetInt(name + std::to_string(c.no) + "completed"), 1);
    EXPECT_EQ(app.Settings().GetInt(name + std::to_string(c.no + 1)), 1);
    EXPECT_EQ(app.Settings().GetInt("LastLevelPlayed"), c.no + 1);
    EXPECT_EQ(app.Settings().GetInt("TotalLevelsUnlocked"), c.totalUnlocked);
    // Over: taps and undo change nothing, and the event is not raised again.
    Taps({0, 1});
    board->OnClickUndo();
    board->CheckAndGameOver();
    Settle();
    EXPECT_EQ(Board(), (Columns{{0, 0, 0}, {}, {}}));
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(BallSortBoard, CompleteLookShowsAtFourEqualBallsAfterTheMove) {
  Load({{0, 0}, {0}, {1, 1, 1}, {1}, {0}});  // the last 0 keeps the level unsolved
  Taps({1, 0});
  Settle();
  EXPECT_FALSE(Complete(0));  // three equal balls
  Taps({3, 2});
  app.Seconds(0.1f);
  EXPECT_FALSE(Complete(2));  // the look follows 0.2 s after the move
  app.Seconds(0.2f);
  EXPECT_TRUE(Complete(2));
  Taps({2, 3});  // the top ball leaves: normal look again
  Settle();
  EXPECT_FALSE(Complete(2));
}

TEST_F(BallSortBoard, ExtraHolderIsAddedOncePerLevel) {
  Load({{0, 1}, {1, 0}, {2}, {2}});
  Tap(0);  // a lifted ball stays lifted when the holders move
  const float cameraSize = board->_camera->orthographicSize;
  board->OnClickHolderAdd();
  ASSERT_EQ(board->Holders().size(), 5u);
  EXPECT_EQ(H(4).Object().Name(), "Holder4");
  EXPECT_EQ(H(4).BallCount(), 0);
  const auto layout = board->PositionsForHolders(5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(H(i).Object().Position().x, layout.positions[static_cast<size_t>(i)].x, 1e-4f);
    for (int k = 0; k < H(i).BallCount(); ++k) {
      const bool lifted = i == 0 && k == 1;
      const Vec2 want = lifted ? H(i).PendingPoint() : H(i).GetBallPosition(k);
      EXPECT_NEAR(H(i).BallAt(k)->Object().Position().x, want.x, 1e-4f);
      EXPECT_NEAR(H(i).BallAt(k)->Object().Position().y, want.y, 1e-4f);
    }
  }
  EXPECT_FLOAT_EQ(board->_camera->orthographicSize, cameraSize);
  EXPECT_EQ(app.Settings().GetInt("HolderAddBtnUsed"), 1);
  Tap(4);  // the new holder takes balls
  Settle();
  EXPECT_EQ(H(4).Groups(), HolderBalls{1});
  board->OnClickHolderAdd();
  EXPECT_EQ(board->Holders().size(), 5u);
  Load({{0}, {0}});  // the next level may add one again
  EXPECT_EQ(app.Settings().GetInt("HolderAddBtnUsed"), 0);
  board->OnClickHolderAdd();
  EXPECT_EQ(board->Holders().size(), 3u);
}

TEST_F(BallSortBoard, HoldersLieInOneRowBelowSevenElseInTwo) {
  const float d = board->_minXDistanceBetweenHolders;
  const float aspect = 1920.0f / 1080.0f;
  const Vec2 p = zuballsort::kBoardOrigin;
  struct Case {
    int n, top, bottom;
    float width, hShift;
  };
  const Case cases[] = {
      {3, 3, 0, 4 * d, 0}, {6, 6, 0, 6 * d, 0}, {7, 4, 3, 5 * d, 0}, {9, 5, 4, 6 * d, 1.5f}, {14, 7, 7, 8 * d, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const auto layout = board->PositionsForHolders(c.n);
    ASSERT_EQ(layout.positions.size(), static_cast<size_t>(c.n));
    EXPECT_FLOAT_EQ(layout.expectedWidth, c.width);
    const float h = c.width * aspect - c.hShift;
    const float topY = c.bottom == 0 ? p.y - 1 : p.y + h / 6 - 1;
    auto checkRow = [&](int first, int count, float y) {
      for (int i = 0; i < count; ++i) {
        const Vec2 at = layout.positions[static_cast<size_t>(first + i)];
        EXPECT_NEAR(at.y, y, 1e-4f);
        EXPECT_NEAR(at.x, p.x + (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * d, 1e-4f);
      }
    };
    checkRow(0, c.top, topY);
    checkRow(c.top, c.bottom, p.y - h / 6 - 1);
  }
  // The board built from a level: holders at these places, the camera sized to the width.
  Load(Columns(7, HolderBalls{}));
  EXPECT_NEAR(H(6).Object().Position().y, p.y - (5 * d * aspect) / 6 - 1, 1e-4f);
  EXPECT_FLOAT_EQ(board->_camera->orthographicSize, 5 * d * 0.5f * aspect + 2);
}

TEST_F(BallSortBoard, NewLevelClearsThePreviousBoard) {
  Load({{0, 1}, {1, 0}, {}, {}});
  Taps({0, 2});
  Tap(1);
  Load({{3, 3}, {3}});
  EXPECT_EQ(board->CurrentState, LevelManager::State::Playing);
  EXPECT_FALSE(board->HaveUndo());
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(Board(), (Columns{{3, 3}, {3}}));
  EXPECT_EQ(app.Find("//Holder2"), nullptr);
  EXPECT_EQ(board->Parent->ChildCount(), 2u);
  // Each holder's balls are its last children, bottom first.
  GameObject* holder = app.Find("//Holder0");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Child(holder->ChildCount() - 1), &H(0).BallAt(1)->Object());
  EXPECT_EQ(holder->Child(holder->ChildCount() - 1)->Name(), "Ball_3");
  app.Seconds(0.5f);  // follow-up moves of the old board do not touch the new one
  EXPECT_EQ(Board(), (Columns{{3, 3}, {3}}));
}

TEST_F(BallSortBoard, PlayClipIfCanNeedsSoundOnEverywhereAndAClip) {
  struct Case {
    const char* soundState;
    const char* pauseSound;
    int soundEnable;
    const char* clip;
    bool plays;
  };
  const Case cases[] = {
      {"", "", 1, zuballsort::kWinClip, true},          {"True", "True", 1, zuballsort::kWinClip, true},
      {"False", "True", 1, zuballsort::kWinClip, false}, {"True", "False", 1, zuballsort::kWinClip, false},
      {"True", "True", 0, zuballsort::kWinClip, false},  {"True", "True", 1, "", false},
  };
  Load({{0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.soundState << "/" << c.pauseSound << "/" << c.soundEnable << "/" << c.clip);
    app.Settings().SetString("Sound_State", c.soundState);
    app.Settings().SetString("PauseSoundSetting", c.pauseSound);
    app.Settings().SetInt("IsSoundEnable", c.soundEnable);
    const size_t before = app.Fakes().audio->plays.size();
    board->PlayClipIfCan(c.clip, 0.35f);
    EXPECT_EQ(app.Fakes().audio->plays.size() - before, c.plays ? 1u : 0u);
  }
}

TEST_F(BallSortBoard, BallLegsEaseOutAndEndOnThePoint) {
  Load({{0}});
  Ball& ball = *H(0).BallAt(0);
  const Vec2 start = ball.Object().Position().xy();
  ball.Move({start + Vec2{1, 0}, start + Vec2{1, 1}});
  app.Frames(1);
  EXPECT_NEAR(ball.Object().Position().x - start.x, 0.3f, 1e-4f);  // p = 1.5 × min(1, 12 / 60)
  app.Frames(4);  // p: 0.54, 0.732, 0.886, then past 1: exactly on the point
  EXPECT_FLOAT_EQ(ball.Object().Position().x, start.x + 1);
  EXPECT_FLOAT_EQ(ball.Object().Position().y, start.y);
  app.Frames(5);
  EXPECT_FLOAT_EQ(ball.Object().Position().y, start.y + 1);
  EXPECT_FALSE(ball.IsMoving());
}

TEST_F(BallSortBoard, TapsUseTheBoardCameraWhileTheHubCameraStaysActive) {
  GameObject* hubCamera = app.scene.CreateObject("maincamera");
  hubCamera->SetTag("MainCamera");
  hubCamera->AddComponent<Camera>();
  hubCamera->SetAsFirstSibling();  // as in the app: the hub's camera comes first
  Load({{0}, {}});
  const Vec2 point = board->_camera->WorldToScreen(H(0).GetBallPosition(1));
  Input::Of(app.scene).PointerDown(0, point);
  Input::Of(app.scene).PointerUp(0, point);
  app.Frames(1);
  EXPECT_EQ(Selected(), 0);
  // While the board shows its camera is the main one, so taps by object (scripts) land on it.
  EXPECT_EQ(Camera::Main(app.scene), board->_camera.Get());
  Tap(0);
  EXPECT_EQ(Selected(), -1);
  screen->SetActive(false);
  EXPECT_EQ(Camera::Main(app.scene), hubCamera->GetComponent<Camera>());
}

TEST_F(BallSortBoard, BackKeyShowsThePauseScreen) {
  GameObject* pause = app.scene.CreateObject("pauseScreen", app.canvas);
  pause->SetActive(false);
  board->pauseScreen = pause;
  Load({{0}});
  board->OnBack();  // the hub's back key reaches the board through ball sort's back handler
  EXPECT_TRUE(pause->ActiveSelf());
  EXPECT_TRUE(board->onpauseclicked);
}

}  // namespace
}  // namespace zv
