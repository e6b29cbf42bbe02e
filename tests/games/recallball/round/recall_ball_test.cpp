// Recall the Ball on a headless hub with seeded randomness: the path the board's beam finds
// through the 3D ray caster agrees with the rules' path over a table of boards and over dealt
// boards; the showing, the one choice per board, the ball that travels to the real exit and
// the judgement there; the 15 trials and their results; and a next board or a ball still
// pending when the game is restarted or left, which never reaches the next game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/recallball/rules/mirror_board_cases.h"
#include "games/training/recallball/ball_mover.h"
#include "games/training/recallball/mirror_board_view.h"
#include "games/training/recallball/recall_ball_board.h"
#include "games/training/recallball/recall_ball_game.h"
#include "games/training/recallball/recall_ball_levels.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"
#include "platform/services/random.h"
#include "platform/ui/graphic.h"

namespace zv::RecallTheBall {
namespace {

int NumberAfter(const std::string& name, const std::string& prefix) {
  return name.rfind(prefix, 0) == 0 ? std::stoi(name.substr(prefix.size())) : -1;
}

// The beam's path on `board` as the rules write it: the cells of the bars struck, the exit.
BallPath ScenePath(const Manager& board) {
  BallPath path;
  for (size_t i = 1; i < board.wayPoints.size(); ++i) {
    GameObject* hit = board.wayPoints[i].Get();
    if (!hit) continue;
    if (hit->Tag() == "Bar")
      path.bounces.push_back(NumberAfter(hit->Parent()->Name(), "Cell"));
    else if (hit->Tag() == "Light")
      path.exitLight = NumberAfter(hit->Name(), "Light");
  }
  return path;
}

struct BoardScene : testing::AppTestScene {
  Manager* Build(int size) {
    if (board) Destroy(&board->Object());
    Frames(1);
    board = BuildMirrorBoard(canvas, {size, 0}, {0, -40}, 980, Color::Hex(0x8E44AD));
    Frames(1);
    return board;
  }
  Manager* board = nullptr;
};

TEST(RecallTheBallBoard, RayCastPathAgreesWithTheRulesOverATableOfBoards) {
  for (const cases::PathCase& c : cases::PathCases()) {
    SCOPED_TRACE(c.name);
    BoardScene scene;
    Manager* board = scene.Build(static_cast<int>(c.rows.size()));
    const Deal deal{cases::Parse(c.rows), LightOn(static_cast<int>(c.rows.size()), c.source.side, c.source.index)};
    board->SetUp(deal);
    ASSERT_TRUE(board->PathKnown());
    const BallPath rules = TracePath(deal.board, deal.source);
    const BallPath scene_ = ScenePath(*board);
    EXPECT_EQ(scene_.bounces, rules.bounces);
    EXPECT_EQ(scene_.exitLight, rules.exitLight);
  }
}

TEST(RecallTheBallBoard, RayCastPathAgreesWithTheRulesOnDealtBoards) {
  BoardScene scene;
  Random random(2026);
  for (const BoardTemplate& tmpl : BoardTemplates()) {
    for (int i = 0; i < 12; ++i) {
      Manager* board = scene.Build(tmpl.size);
      const Deal deal = DealBoard(tmpl, random);
      board->SetUp(deal);
      ASSERT_TRUE(board->PathKnown());
      const BallPath rules = TracePath(deal.board, deal.source);
      const BallPath scene_ = ScenePath(*board);
      ASSERT_EQ(scene_.bounces, rules.bounces) << "size " << tmpl.size << " deal " << i;
      ASSERT_EQ(scene_.exitLight, rules.exitLight) << "size " << tmpl.size << " deal " << i;
    }
  }
}

struct BallHub : testing::RoundHub {
  BallHub() {
    Open(BuildRecallTheBallGame);
    game = Levels::Instance.Get();
  }
  // The start screen's button, the countdown, and the first board dealt.
  void StartGame() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(2);
    ASSERT_TRUE(Board());
    ASSERT_TRUE(Board()->started);
  }
  Manager* Board() const { return game->currentLevel ? game->currentLevel->GetComponent<Manager>() : nullptr; }
  int Exit() const { return TracePath(Board()->deal.board, Board()->deal.source).exitLight; }
  // Any light other than the exit and the source.
  int WrongLight() const {
    for (int light = 0;; ++light)
      if (light != Exit() && light != Board()->deal.source) return light;
  }
  bool TapLight(int light) { return Tap("//Board/Light" + std::to_string(light)); }
  // Until the ball has been judged (at most 20 s).
  void WaitForJudgement() {
    for (int i = 0; i < 1200 && !game->NextPending(); ++i) Frames(1);
  }
  // One whole trial from a dealt board: the showing, a choice, the ball, the 2 s after it.
  void PlayTrial(bool right) {
    Seconds(2.7f);
    const int exit = Exit();
    ASSERT_TRUE(TapLight(right ? exit : WrongLight()));
    WaitForJudgement();
    ASSERT_TRUE(game->NextPending());
    Seconds(2.05f);
  }
  Levels* game = nullptr;
};

TEST(RecallTheBallRound, TheBoardShowsItsMirrorsThenTakesOneChoice) {
  BallHub hub;
  hub.StartGame();
  Manager* board = hub.Board();
  EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Trials 1/15");
  const std::vector<GameObject*> bars = board->Object().FindWithTag("Bar");
  ASSERT_EQ(static_cast<int>(bars.size()), 1 + BoardTemplates()[0].extraCells);
  auto shown = [&] { return bars.front()->GetComponent<Graphic>()->Enabled(); };
  GameObject* on = board->Source()->FindChild("On");
  EXPECT_FALSE(shown());  // hidden for the first half second
  hub.Seconds(0.5f);
  EXPECT_TRUE(shown());
  EXPECT_FALSE(on->ActiveSelf());
  // Taps while the mirrors show count for nothing.
  ASSERT_TRUE(hub.TapLight(hub.Exit()));
  EXPECT_FALSE(board->SelectedLight);
  hub.Seconds(2.05f);
  EXPECT_TRUE(on->ActiveSelf());  // the source lights up, then the bars fade
  hub.Seconds(0.1f);
  EXPECT_TRUE(board->canClick);
  hub.Seconds(0.5f);
  EXPECT_FLOAT_EQ(bars.front()->GetComponent<Graphic>()->color.a, 0);
  // The source takes no tap; the first other light is the choice, and only it.
  EXPECT_FALSE(hub.TapLight(board->deal.source) && board->SelectedLight);
  ASSERT_TRUE(hub.TapLight(hub.WrongLight()));
  GameObject* chosen = board->SelectedLight.Get();
  ASSERT_TRUE(chosen);
  EXPECT_FLOAT_EQ(bars.front()->GetComponent<Graphic>()->color.a, 1);  // the mirrors show again
  ASSERT_TRUE(hub.TapLight(hub.Exit()));
  EXPECT_EQ(board->SelectedLight.Get(), chosen);
  int balls = 0;
  for (GameObject* child : board->Object().Children()) balls += child->Name() == "Ball";
  EXPECT_EQ(balls, 1);
}

TEST(RecallTheBallRound, TheBallTravelsToTheRealExitWhereTheTrialIsJudged) {
  struct Case {
    bool right;
    int score;
    int levelAfter;
    const char* sound;
  };
  for (const Case c : {Case{true, 90, 1, "Right"}, Case{false, 0, 0, "Wrong"}}) {
    SCOPED_TRACE(c.sound);
    BallHub hub;
    hub.StartGame();
    Manager* board = hub.Board();
    hub.Seconds(2.7f);
    const int exit = hub.Exit();
    ASSERT_TRUE(hub.TapLight(c.right ? exit : hub.WrongLight()));
    ASSERT_TRUE(board->ball);
    GameObject* ball = board->ball.Get();
    const Vec2 start = ball->Position().xy();
    hub.Seconds(0.2f);
    EXPECT_GT(Vec2::Distance(ball->Position().xy(), start), 10.0f);  // it moves
    EXPECT_EQ(hub.Plays(c.sound), 0);
    hub.WaitForJudgement();
    ASSERT_TRUE(hub.game->NextPending());
    GameObject* exitLight = board->LightButtons[static_cast<size_t>(exit)].Get();
    EXPECT_LT(Vec2::Distance(ball->Position().xy(), exitLight->Position().xy()), board->cellSize * 0.5f);
    EXPECT_TRUE(exitLight->FindChild("Arrived")->ActiveSelf());
    EXPECT_FALSE(ball->GetComponent<Graphic>()->Enabled());
    EXPECT_EQ(hub.game->progress.Score, c.score);
    EXPECT_EQ(hub.game->progress.RightTrials, c.right ? 1 : 0);
    EXPECT_EQ(hub.game->progress.TrialID, 2);
    EXPECT_EQ(hub.game->progress.levelID, c.levelAfter);
    EXPECT_EQ(hub.Plays(c.sound), 1);
    EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
    EXPECT_EQ(hub.TextOf("//txtScore"), std::to_string(c.score));
    EXPECT_EQ(hub.Settings().GetInt("BestScore_RecallTheBall"), c.score);
    EXPECT_EQ(hub.Settings().GetInt("BestStat_RecallTheBall"), c.right ? 1 : 0);
    EXPECT_TRUE(hub.Find(c.right ? "//RightAnim" : "//WrongAnim"));
    EXPECT_EQ(hub.Fakes().haptics->plays.size(), 1u);
    // Some of the path marks lit up where the ball went.
    int lit = 0;
    for (const Ref<GameObject>& mark : board->LightTraces) lit += mark && mark->GetComponent<Graphic>()->Enabled();
    EXPECT_GT(lit, 0);
    // The next board two seconds later, one template up after a right trial.
    hub.Seconds(1.9f);
    EXPECT_EQ(hub.Board(), board);
    hub.Seconds(0.15f);
    ASSERT_TRUE(hub.Board());
    EXPECT_NE(hub.Board(), board);
    EXPECT_EQ(hub.Board()->tmpl.extraCells, BoardTemplates()[static_cast<size_t>(c.levelAfter)].extraCells);
    EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Trials 2/15");
    EXPECT_EQ(hub.Plays("GameStart"), 2);  // the countdown's, then the second board's
  }
}

TEST(RecallTheBallRound, FifteenTrialsThenTheResults) {
  BallHub hub;
  hub.StartGame();
  int right = 0;
  for (int trial = 1; trial <= kTrials; ++trial) {
    SCOPED_TRACE(trial);
    ASSERT_TRUE(hub.Board());
    EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Trials " + std::to_string(trial) + "/15");
    const bool isRight = trial % 4 != 0;
    right += isRight;
    if (trial < kTrials) {
      hub.PlayTrial(isRight);
      continue;
    }
    hub.Seconds(2.7f);
    ASSERT_TRUE(hub.TapLight(isRight ? hub.Exit() : hub.WrongLight()));
    hub.WaitForJudgement();
    hub.Seconds(1.9f);
    EXPECT_FALSE(hub.Shown("//LevelFinishPanel"));
    hub.Seconds(0.15f);
  }
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "RecallTheBall_Completed"));
  EXPECT_EQ(hub.game->progress.TrialID, 16);
  EXPECT_EQ(hub.game->progress.RightTrials, right);  // kept after the end
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: " + std::to_string(90 * right));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), std::to_string(right * 100 / 15 + (right * 100 % 15 * 2 >= 15)) + "%");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), std::to_string(right));
  EXPECT_FALSE(hub.game->GameplayPanel->ActiveSelf());
  hub.Frames(1);
  EXPECT_FALSE(hub.game->currentLevel);
  EXPECT_FALSE(hub.hub->GameStarted);
  // Play again: a new game from the first board.
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.Seconds(1.95f);
  hub.Frames(2);
  ASSERT_TRUE(hub.Board());
  EXPECT_EQ(hub.game->progress.TrialID, 1);
  EXPECT_EQ(hub.game->progress.Score, 0);
  EXPECT_EQ(hub.Board()->tmpl.size, BoardTemplates()[0].size);
}

// A restart or an exit while the ball travels, or while the next board is due, ends both: no
// judgement, no next board and no sound reach the next game.
TEST(RecallTheBallRound, ABallOrANextBoardPendingDiesWithTheGame) {
  enum class When { BallTravelling, NextBoardDue };
  enum class Reset { Restart, Exit };
  for (const When when : {When::BallTravelling, When::NextBoardDue})
    for (const Reset how : {Reset::Restart, Reset::Exit}) {
      SCOPED_TRACE(static_cast<int>(when) * 10 + static_cast<int>(how));
      BallHub hub;
      hub.StartGame();
      hub.Seconds(2.7f);
      ASSERT_TRUE(hub.TapLight(hub.Exit()));
      if (when == When::NextBoardDue) {
        hub.WaitForJudgement();
        ASSERT_TRUE(hub.game->NextPending());
      }
      const int sounds = hub.Plays("Right") + hub.Plays("Wrong");
      Ref<GameObject> old = hub.game->currentLevel;
      ASSERT_TRUE(hub.Tap("//btnPause"));
      ASSERT_TRUE(hub.Tap(how == Reset::Restart ? "//PausePanel/Card/btnRestart" : "//btnExitGame"));
      EXPECT_FALSE(hub.game->NextPending());
      hub.Frames(1);
      EXPECT_FALSE(old);
      if (how == Reset::Exit) {
        hub.Seconds(5);
        EXPECT_FALSE(hub.game->currentLevel);
        EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), sounds);
        ASSERT_TRUE(hub.Tap("//btnRestart"));
      }
      hub.Seconds(1.95f);
      hub.Frames(2);
      ASSERT_TRUE(hub.Board());
      hub.Seconds(2.4f);  // longer than the old ball or the old 2 s could have waited
      EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), sounds);
      EXPECT_EQ(hub.game->progress.TrialID, 1);
      EXPECT_EQ(hub.game->progress.Score, 0);
      EXPECT_FALSE(hub.Board()->SelectedLight);
      EXPECT_EQ(hub.TextOf("//txtLevelNumber"), "Trials 1/15");
    }
}

TEST(RecallTheBallRound, ChoicesCountOnlyUnpaused) {
  BallHub hub;
  hub.StartGame();
  hub.Seconds(2.7f);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  hub.TapLight(hub.Exit());
  EXPECT_FALSE(hub.Board()->SelectedLight);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  ASSERT_TRUE(hub.TapLight(hub.Exit()));
  EXPECT_TRUE(hub.Board()->SelectedLight);
}

}  // namespace
}  // namespace zv::RecallTheBall
