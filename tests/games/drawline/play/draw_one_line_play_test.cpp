// Rada Raz Evez played with the pointer from the hub: the hand-overs with the hub's level
// selection, the stroke on the board, pass and fail feedback and the mended faults.
#include "draw_one_line_app.h"

#include "app/game_descriptor.h"
#include "games/drawline/draw_one_line_level_set.h"
#include "hub/level_selection.h"

namespace zv::ZudrawLine {
namespace {

// Drives the game end to end: a test opens it in the full app, starts a level, sends pointer
// events in board units and compares the stroke's rule state with what the level draws and which
// panels show. The fixture runs a frame after each press, move and release, so the checks see a
// scene that has taken the input in. Level() is asked again after a restart or a next level, as
// the level object changes there. Colours count as equal when their four channel differences add
// up to less than 0.0001, which absorbs float rounding.
bool Same(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-4f; }

using DrawOneLinePlay = DrawOneLineApp;

TEST_F(DrawOneLinePlay, OpensOnItsLevelsWithTheFirstSelected) {
  Open();
  EXPECT_EQ(app->Settings().GetString("dlLevel_1"), "Unlocked");
  EXPECT_EQ(app->Settings().GetInt("dlCurrentLevel"), 1);
  // The total comes from the shipped set, so adding levels does not break this check; with 150
  // levels the text would be "(1/150)".
  EXPECT_EQ(menus->levelNumberText->GetText(), "(1/" + std::to_string(ShippedLevels().levels.size()) + ")");
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
  EXPECT_TRUE(Shown(menus->PlayButton));
  EXPECT_FALSE(Shown(menus->ReplayButton));
  EXPECT_EQ(menus->selectedLevel, 1);
  // The level menu is the hub's level panel for this game.
  EXPECT_EQ(menus->hubSelection->LevelSelectionPanelwithLevels.Get(), menus->MainMenuPanel.Get());
  EXPECT_EQ(app->Hub().OpenTrainingGame(), 24);
}

TEST_F(DrawOneLinePlay, PlayStartsTheLevelThroughTheHubsLevelSelectionAndTheGameTakesOver) {
  Open();
  Play();
  EXPECT_EQ(menus->hubSelection->currentGame.Get(), &Level()->Object()) << "created by the level selection";
  EXPECT_EQ(Level()->levelNumber, 1);
  EXPECT_FALSE(Shown(menus->MainMenuPanel));
  EXPECT_TRUE(Shown(menus->GameplayPanel));
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "1");
  EXPECT_TRUE(Logged(ProgressionStatus::Start, "DrawOneLine_Started_Level_1"));
  // The round framework's head-up display and countdown do not stay: a level has no clock.
  app->Seconds(3);
  EXPECT_FALSE(app->Hub().GameStarted);
  EXPECT_FALSE(Shown(app->Hub().GameplayPanel));
  EXPECT_FALSE(Shown(app->Hub().StartTimerPanel));
}

TEST_F(DrawOneLinePlay, TracingTheTrianglePassesTintsEverythingAndUnlocksLevelTwo) {
  Open();
  Play();
  // Four vertices for three edges: each point of the triangle has two edges, so the trail ends
  // where it began. The pointer is still down afterwards, so the pass comes from completing the
  // last edge, not from a lift.
  Trace({0, 1, 2, 0});
  EXPECT_TRUE(Stroke().completed());
  EXPECT_TRUE(menus->levelCompleted);
  EXPECT_TRUE(Shown(menus->LevelCompletePanel));
  const Color pass = menus->PassColor;
  for (const Ref<Image>& tint : Level()->vertexTints) {
    EXPECT_TRUE(tint->Object().ActiveInHierarchy());
    EXPECT_TRUE(Same(tint->color, pass));
  }
  for (const Ref<LineRenderer>& fill : Level()->edgeFills) EXPECT_TRUE(Same(fill->GetColor(), pass));
  for (const Ref<LineRenderer>& track : Level()->tracks) EXPECT_TRUE(Same(track->GetColor(), pass));
  EXPECT_EQ(app->Settings().GetInt("dlCurrentLevel"), 2);
  EXPECT_EQ(app->Settings().GetString("dlLevel_2"), "Unlocked");
  EXPECT_EQ(app->Settings().GetString("dlLevel_Completed1"), "Yes");
  EXPECT_TRUE(Logged(ProgressionStatus::Complete, "DrawOneLine_Completed"));

  // Input has stopped for good, and a late ResetFail leaves the passed board alone.
  Release(Vertex(0));
  Press(Vertex(1));
  Drag(Vertex(1), Vertex(2), 5);
  menus->ResetFail();
  app->Frames(2);
  EXPECT_TRUE(Stroke().completed());
  EXPECT_EQ(Stroke().CompletedEdgeCount(), 3);
  Release(Vertex(2));

  // Next level from the level-complete panel: level 2, and no Start event for it.
  const int starts = Logs(ProgressionStatus::Start);
  ASSERT_TRUE(app->Tap("//StartLevel"));
  app->Frames(2);
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->levelNumber, 2);
  EXPECT_EQ(menus->LevelNumberGP->GetText(), "2");
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
  EXPECT_FALSE(menus->levelCompleted);
  EXPECT_EQ(Logs(ProgressionStatus::Start), starts);
}

TEST_F(DrawOneLinePlay, APressAnywhereStartsAtTheNearestVertexAndTheFillFollowsTheFinger) {
  Open();
  Play();
  Press({9.6f, 0.4f});  // the corner of the board, nearest to the triangle's right corner
  ASSERT_TRUE(Stroke().startNode());
  EXPECT_EQ(*Stroke().startNode(), 1);
  EXPECT_FALSE(Level()->vertexTints[1]->Object().ActiveInHierarchy()) << "tinted once the finger moves";
  Drag({9.6f, 0.4f}, Vertex(1), 4);
  Drag(Vertex(1), {5, 2.8f}, 10);  // half way along edge 1-0
  EXPECT_TRUE(Level()->vertexTints[1]->Object().ActiveInHierarchy());
  EXPECT_TRUE(Same(Level()->vertexTints[1]->color, menus->FillColor));
  LineRenderer& fill = *Level()->edgeFills[0];
  ASSERT_TRUE(fill.Object().ActiveInHierarchy());
  EXPECT_TRUE(Same(fill.GetColor(), menus->FillColor));
  // Point 1 of the line is its moving end. The allowance is 0.2 board units, turned into the
  // line's pixels by pixelsPerUnit, since the fill grows in whole dots and need not end exactly
  // under the finger.
  EXPECT_NEAR(fill.GetPosition(1).x, Level()->BoardToLocal({5, 2.8f}).x, 0.2f * Level()->pixelsPerUnit);
  EXPECT_TRUE(Level()->strokeTip->ActiveInHierarchy());
  // Nearer to the other edge of the vertex: the half-drawn edge is cleared.
  Drag({5, 2.8f}, Vertex(1), 10);
  // Coming back over vertex 1 first keeps the stroke standing there with edge 0 unfinished, so
  // this turn is a change of edge and not a new stroke.
  Drag(Vertex(1), {6.4f, 4.8f}, 10);
  EXPECT_FALSE(Level()->edgeFills[0]->Object().ActiveInHierarchy());
  EXPECT_TRUE(Level()->edgeFills[1]->Object().ActiveInHierarchy());
}

TEST_F(DrawOneLinePlay, LiftingInMidStrokeFailsWithAShakeAndResetsTheBoard) {
  Open();
  Play();
  Press(Vertex(0));
  Drag(Vertex(0), {5, 2.8f}, 10);
  Release({5, 2.8f});
  EXPECT_TRUE(Shown(menus->FailImage));
  EXPECT_GT(menus->shake->shakeDuration, 0);
  EXPECT_TRUE(Same(Level()->edgeFills[0]->GetColor(), menus->FailColor));
  EXPECT_TRUE(Same(Level()->vertexTints[0]->color, menus->FailColor));
  EXPECT_FALSE(Level()->vertexTints[1]->Object().ActiveInHierarchy()) << "not passed: hidden";
  // The fail colours stay for a moment before the board clears itself; 0.6 s must be enough for
  // that reset.
  app->Seconds(0.6f);
  EXPECT_FALSE(Shown(menus->FailImage));
  EXPECT_FALSE(Stroke().startNode());
  EXPECT_TRUE(Stroke().gameplay());
  EXPECT_FALSE(Level()->edgeFills[0]->Object().ActiveInHierarchy());
}

TEST_F(DrawOneLinePlay, LiftingWithoutMovingAfterAnEdgeWasCompletedEndsTheAttempt) {
  Open();
  Play();
  Press(Vertex(0));
  // Drag until edge 0-1 completes, and lift right there.
  Vec2 last;
  // Stops at the first step that completes the edge, which may come before k reaches 60. The Drag
  // helper would carry on to the vertex, and moving after the completion would make the lift a
  // different case.
  for (int k = 1; k <= 60 && !Stroke().EdgeCompleted(0); ++k) {
    const float t = static_cast<float>(k) / 60;
    // Taking y from vertex 0 alone works because edge 0-1 is level; at k = 30 the pointer is half
    // way along it.
    const drawline::Point p{Vertex(0).x + (Vertex(1).x - Vertex(0).x) * t, Vertex(0).y};
    last = Screen(p);
    Input::Of(app->scene).PointerMove(0, last);
    app->Frames(1);
  }
  ASSERT_TRUE(Stroke().EdgeCompleted(0));
  // Lifts at the very screen point of the last move, so nothing has moved since the edge was
  // completed.
  Input::Of(app->scene).PointerUp(0, last);
  app->Frames(2);
  EXPECT_EQ(Stroke().CompletedEdgeCount(), 0) << "the lift ended the attempt";
  EXPECT_FALSE(Stroke().startNode());
  EXPECT_FALSE(Shown(menus->FailImage)) << "at the vertex just reached: a silent restart";
}

TEST_F(DrawOneLinePlay, APressAndReleaseWithoutMovingChangesNothing) {
  Open();
  Play();
  Press(Vertex(2));
  Release(Vertex(2));
  ASSERT_TRUE(Stroke().startNode());
  EXPECT_EQ(*Stroke().startNode(), 2);
  EXPECT_FALSE(Shown(menus->FailImage));
}

TEST_F(DrawOneLinePlay, APendingResetFailNeverReachesTheNextLevel) {
  Open();
  Play();
  Press(Vertex(0));
  Drag(Vertex(0), {5, 2.8f}, 10);
  Release({5, 2.8f});
  // Without a fail showing here no reset would be pending, and the rest of the test would prove
  // nothing.
  ASSERT_TRUE(Shown(menus->FailImage));
  // Restart at once from the pause panel and start drawing on the new board.
  menus->btnPausePanel();
  ASSERT_TRUE(app->Tap("//PausePanel/Card/btnRestart"));
  app->Frames(2);
  ASSERT_NE(Level(), nullptr);
  EXPECT_FALSE(Shown(menus->FailImage));
  Press(Vertex(0));
  Drag(Vertex(0), {5, 2.8f}, 10);
  app->Seconds(0.6f);
  EXPECT_GT(Stroke().FilledDots(0), 0) << "the old fail's reset did not wipe the new stroke";
  Release({5, 2.8f});
  // Paused and resumed while a fail is pending: the stroke drawn after resuming stays.
  app->Frames(1);
  Press(Vertex(0));
  Drag(Vertex(0), {5, 2.8f}, 10);
  Release({5, 2.8f});
  ASSERT_TRUE(Shown(menus->FailImage));
  ASSERT_TRUE(app->Tap("//btnPausePanel"));
  ASSERT_TRUE(app->Tap("//btnResume"));
  Press(Vertex(0));
  Drag(Vertex(0), {5, 2.8f}, 10);
  app->Seconds(0.6f);
  EXPECT_GT(Stroke().FilledDots(0), 0);
  Release({5, 2.8f});
  // Left for the level menu while a fail is pending: nothing acts on the destroyed level.
  app->Frames(1);
  menus->btnHome();
  app->Seconds(0.7f);
  EXPECT_EQ(Level(), nullptr);
  EXPECT_FALSE(Shown(menus->FailImage));
  menus->ResetFail();
  menus->btnHowToPlay();
  menus->btnHowToPlay();
  app->Frames(2);
  EXPECT_TRUE(Shown(menus->MainMenuPanel));
}

TEST_F(DrawOneLinePlay, OpeningThePausePanelMidStrokeClearsTheStroke) {
  Open();
  Play();
  Press(Vertex(0));
  Drag(Vertex(0), Vertex(1));
  Drag(Vertex(1), {6.5f, 4.5f}, 10);
  ASSERT_EQ(Stroke().CompletedEdgeCount(), 1);
  ASSERT_TRUE(app->Tap("//btnPausePanel"));
  EXPECT_TRUE(Shown(menus->PausePanel));
  EXPECT_EQ(Stroke().CompletedEdgeCount(), 0);
  EXPECT_FALSE(Stroke().startNode());
  // The finger lifts only after the stroke was cleared, so this release has no attempt to fail;
  // the FailImage check below covers it.
  Release({6.5f, 4.5f});
  ASSERT_TRUE(app->Tap("//btnResume"));
  EXPECT_FALSE(Shown(menus->PausePanel));
  EXPECT_FALSE(Shown(menus->FailImage));
  for (const Ref<LineRenderer>& fill : Level()->edgeFills) EXPECT_FALSE(fill->Object().ActiveInHierarchy());
}

// Levels 1..level-1 done, `level` current.
auto ProgressTo(int level) {
  // For level 3 this unlocks 1 to 3, marks 1 and 2 completed and makes 3 current. The level is
  // captured by value because the lambda runs after this function has returned.
  return [level](ISettingsStore& s) {
    for (int n = 1; n <= level; ++n) s.SetString("dlLevel_" + std::to_string(n), "Unlocked");
    for (int n = 1; n < level; ++n) s.SetString("dlLevel_Completed" + std::to_string(n), "Yes");
    s.SetInt("dlCurrentLevel", level);
  };
}

TEST_F(DrawOneLinePlay, AStrokeFromAnEvenVertexOfATwoOddLevelFailsAtADeadEnd) {
  const std::vector<drawline::Level>& levels = ShippedLevels().levels;
  int level = 0;
  // Finds the first level with exactly two odd vertices. Levels count from 1, so index 4 gives
  // level 5, and 0 is left to mean that none was found.
  for (std::size_t i = 0; i < levels.size() && !level; ++i)
    if (one_stroke::OddPointCount(levels[i]) == 2) level = static_cast<int>(i) + 1;
  ASSERT_GT(level, 0);
  // Built here instead of with Open(), which passes no stored progress: the settings must be in
  // place when the app is created.
  app = std::make_unique<testing::FullApp>(ProgressTo(level));
  app->Hub().OpenGame(*FindGameByKey("DrawOneLine"));
  app->Frames(3);
  menus = GameManager_DrawOneLine::Instance.Get();
  ASSERT_EQ(menus->selectedLevel, level);
  Play();
  // With two odd vertices, a trail over every edge has to start at one of them, so a start at an
  // even vertex must get stuck with edges left.
  const std::vector<int> degree = one_stroke::Degrees(Stroke().graph());
  int at = 0;
  while (degree[static_cast<std::size_t>(at)] % 2) ++at;
  Press(Vertex(at));
  // Walk along undrawn edges until the stroke stops.
  for (int guard = 0; guard < 64 && Stroke().gameplay(); ++guard) {
    // Completing an edge moves the start vertex on, so it is read anew each round. The
    // lowest-numbered undrawn edge is taken: from vertex 0, edge 2-0 leads to 2.
    const int from = *Stroke().startNode();
    int to = -1;
    for (int e = 0; e < Stroke().EdgeCount() && to < 0; ++e) {
      const auto& edge = Stroke().graph().edges[static_cast<std::size_t>(e)];
      if (!Stroke().EdgeCompleted(e) && (edge.a == from || edge.b == from)) to = edge.a == from ? edge.b : edge.a;
    }
    // No undrawn edge here while input is still open would mean that the dead end went unnoticed.
    ASSERT_GE(to, 0);
    Drag(Vertex(from), Vertex(to));
  }
  EXPECT_FALSE(Stroke().completed());
  EXPECT_LT(Stroke().CompletedEdgeCount(), Stroke().EdgeCount());
  EXPECT_TRUE(Shown(menus->FailImage));
  EXPECT_FALSE(Shown(menus->LevelCompletePanel));
  for (int v = 0; v < Stroke().VertexCount(); ++v) {
    Image& tint = *Level()->vertexTints[static_cast<std::size_t>(v)];
    EXPECT_EQ(tint.Object().ActiveInHierarchy(), Stroke().Selected(v)) << v;
    if (Stroke().Selected(v)) {
      EXPECT_TRUE(Same(tint.color, menus->FailColor));
    }
  }
  app->Seconds(0.6f);
  EXPECT_TRUE(Stroke().gameplay());
  EXPECT_EQ(Stroke().CompletedEdgeCount(), 0);
}

}  // namespace
}  // namespace zv::ZudrawLine
