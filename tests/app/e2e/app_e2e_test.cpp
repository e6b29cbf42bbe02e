// The app played headless through its scripts (tests/app/e2e/scripts): the hub and settings in
// English and Arabic, and a round of True or False from the hub to its results and back. Every
// screenshot the scripts take must be a real, non-blank frame.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <sstream>

#include "remind_matrix_taps.h"
#include "robotic_flow_drags.h"
#include "games/common/one_stroke/one_stroke_graph.h"
#include "games/training/twistholes/rules/twist_deal.h"
#include "games/training/twistholes/twist_holes_looks.h"
#include "support/binary_runner.h"

namespace zv {
namespace {

using testing::BinaryTest;
using testing::ExpectShot;
using testing::RunResult;
namespace fs = std::filesystem;

const fs::path kScripts = fs::path(__FILE__).parent_path() / "scripts";

class AppScripts : public BinaryTest {
 protected:
  // Runs a script file with its screenshots going to this test's folder; returns the shots taken.
  std::vector<fs::path> Play(const std::string& name, RunResult& result, const std::string& language = "",
                             const std::string& size = "1080x1920", const std::string& drags = "") {
    return PlayText(testing::ReadWholeFile(kScripts / name), result, language, size, drags);
  }
  // The same for a script given as text.
  std::vector<fs::path> PlayText(std::string text, RunResult& result, const std::string& language,
                                 const std::string& size, const std::string& drags = "") {
    const std::string out = (dir_ / "shots").string();
    fs::create_directories(out);
    text = std::regex_replace(text, std::regex("@OUT@"), out);
    text = std::regex_replace(text, std::regex("@LANG@"), language);
    text = std::regex_replace(text, std::regex("@DRAGS@"), drags);
    result = Run({"--headless", "--seed", "7", "--size", size, "--script", WriteScript(text).string()});
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(out)) shots.push_back(entry.path());
    return shots;
  }

  // Plays `name`, which must succeed and take `shotCount` real frames; returns its output.
  RunResult PlayExpectingShots(const std::string& name, size_t shotCount, const std::string& language = "",
                               int width = 1080, int height = 1920, const std::string& drags = "") {
    RunResult r;
    auto shots = Play(name, r, language, std::to_string(width) + "x" + std::to_string(height), drags);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(shots.size(), shotCount);
    for (const fs::path& shot : shots) ExpectShot(shot, width, height);
    return r;
  }
};

TEST_F(AppScripts, HubAndSettingsInEnglishThenSpanish) { PlayExpectingShots("hub_and_settings.zvs", 7); }

// The canvas x of the line `name rect=x,y,w,h` in a dump, or -1.
float DumpedX(const std::string& dump, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(dump, m, std::regex("(^|\\n) *" + name + "(?: text=\"[^\"]*\")? rect=(-?[0-9.]+),"))) return -1;
  return std::stof(m[2].str());
}

TEST_F(AppScripts, HubSettingsAndAGameInArabic) {
  const RunResult r = PlayExpectingShots("arabic_hub.zvs", 5);
  // Mirrored: the back button at the right, a settings row's icon at its right and switch at its left.
  EXPECT_GT(DumpedX(r.out, "btnBackToMainMenu"), 540) << r.out;
  EXPECT_GT(DumpedX(r.out, "Bubble"), 540) << r.out;
  EXPECT_GE(DumpedX(r.out, "Switch"), 0) << r.out;
  EXPECT_LT(DumpedX(r.out, "Switch"), 540) << r.out;
}

// Every built screen in Arabic on a tall phone and in Persian on a 4:3 tablet.
TEST_F(AppScripts, EveryScreenInArabicOnATallPhone) { PlayExpectingShots("rtl_walk.zvs", 24, "0", 1080, 2340); }
TEST_F(AppScripts, EveryScreenInPersianOnATablet) { PlayExpectingShots("rtl_walk.zvs", 24, "4", 1536, 2048); }

TEST_F(AppScripts, SecondLaunchAsksForARating) { PlayExpectingShots("rating.zvs", 2); }

TEST_F(AppScripts, AHeadlessRunLogsTheFeedbackMailInsteadOfOpeningIt) {
  const RunResult r = RunScript("set-pref ShowReviewGameLaunch int 1\nwait 1\nexpect-active //RatePanel\n"
                                "tap //btnFeedback\nwait 0.5\nexpect-pref RatePopClicked 1\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("url: not opening mailto:"), std::string::npos) << r.err;
}

TEST_F(AppScripts, ASettingsFileThatIsAFifoLeavesTheAppRunningInMemory) {
  ASSERT_EQ(::mkfifo((dir_ / "data" / "settings.db").c_str(), 0600), 0);
  const RunResult r = RunScript("wait 1\nset-pref FTL int 5\nexpect-pref FTL 5\ntap //btnSettingsShow\nwait 0.5\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string line = "settings: " + (dir_ / "data" / "settings.db").string() + " is not a regular file";
  EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("settings:", r.err.find(line) + 1), std::string::npos) << "one line: " << r.err;
}

TEST_F(AppScripts, TrueFalseRoundByTapsToTheResultsAndBack) {
  const RunResult r = PlayExpectingShots("true_false_round.zvs", 6);
  // Some of the taps were right: a best score was stored and the results show a score line.
  std::smatch best;
  ASSERT_TRUE(std::regex_search(r.out, best, std::regex("BestScore_TrueFalse=(\\d+)"))) << r.out;
  EXPECT_GT(std::stoi(best[1]), 0);
  EXPECT_NE(r.out.find("//FinishScoreText="), std::string::npos) << r.out;
}

TEST_F(AppScripts, VeruzOdeziRoundByTapsToTheResultsAndBack) {
  const RunResult r = PlayExpectingShots("dodir_twist_round.zvs", 6);
  std::smatch best;
  ASSERT_TRUE(std::regex_search(r.out, best, std::regex("BestScore_DodirTwist=(\\d+)"))) << r.out;
  EXPECT_GT(std::stoi(best[1]), 0);
}

TEST_F(AppScripts, NumberSequenceSolvedOnItsSmallestGridByTaps) { PlayExpectingShots("number_sequence_grid3.zvs", 5); }

// The best score and best statistic the script printed (name = CurrentGame name).
std::pair<int, int> PrintedBests(const std::string& out, const std::string& name) {
  std::smatch score, stat;
  if (!std::regex_search(out, score, std::regex("BestScore_" + name + "=(\\d+)")) ||
      !std::regex_search(out, stat, std::regex("BestStat_" + name + "=(\\d+)")))
    return {-1, -1};
  return {std::stoi(score[1]), std::stoi(stat[1])};
}

// A round of a multiple-choice game from the hub: some answers right, some wrong, a best stored.
void ExpectMixedRound(const RunResult& r, const std::string& game) {
  const auto [best, stat] = PrintedBests(r.out, game);
  ASSERT_GE(best, 0) << r.out;
  EXPECT_GT(best, 0);
  EXPECT_EQ(best, 50 * stat);  // one round: its score and right answers
  std::smatch accuracy;
  ASSERT_TRUE(std::regex_search(r.out, accuracy, std::regex("//AccurateTextValue=(\\d+)%"))) << r.out;
  EXPECT_GT(std::stoi(accuracy[1]), 0);
  EXPECT_LT(std::stoi(accuracy[1]), 100);
}

TEST_F(AppScripts, MCQRoundByTapsToTheResultsAndBack) {
  ExpectMixedRound(PlayExpectingShots("mcq_round.zvs", 6, "1"), "MCQ");
}
TEST_F(AppScripts, MCQRoundInArabicOnATallPhone) {
  ExpectMixedRound(PlayExpectingShots("mcq_round.zvs", 6, "0", 1080, 2340), "MCQ");
}
TEST_F(AppScripts, BillingRoundByTapsToTheResultsAndBack) {
  ExpectMixedRound(PlayExpectingShots("billing_round.zvs", 6, "1"), "Billing");
}
TEST_F(AppScripts, BillingRoundInArabicOnATallPhone) {
  ExpectMixedRound(PlayExpectingShots("billing_round.zvs", 6, "0", 1080, 2340), "Billing");
}

// Color Harmony answered right and wrong (seeded): 7 of 12 right, 50 points each.
void ExpectColorHarmonyRound(const RunResult& r) {
  EXPECT_EQ(PrintedBests(r.out, "ColorHarmony"), std::pair(350, 7)) << r.out;
  EXPECT_NE(r.out.find("//AccurateTextValue=58%"), std::string::npos) << r.out;
}
TEST_F(AppScripts, ColorHarmonyRoundByTapsToTheResultsAndBack) {
  ExpectColorHarmonyRound(PlayExpectingShots("color_harmony_round.zvs", 5, "1"));
}
TEST_F(AppScripts, ColorHarmonyRoundInArabicOnATallPhone) {
  ExpectColorHarmonyRound(PlayExpectingShots("color_harmony_round.zvs", 5, "0", 1080, 2340));
}

// Sixteen lit buttons caught; the taps on unlit ones and the button left to go out score nothing.
void ExpectQuickThinkingRound(const RunResult& r) {
  EXPECT_EQ(PrintedBests(r.out, "QuickThinking"), std::pair(800, 16)) << r.out;
}
TEST_F(AppScripts, QuickThinkingRoundByTapsToTheResultsAndBack) {
  ExpectQuickThinkingRound(PlayExpectingShots("quick_thinking_round.zvs", 5, "1"));
}
TEST_F(AppScripts, QuickThinkingRoundInArabicOnATallPhone) {
  ExpectQuickThinkingRound(PlayExpectingShots("quick_thinking_round.zvs", 5, "0", 1080, 2340));
}

// Training games played from the hub (Zezuri Zidorur by touches, Plane Direction by swipes, the
// others by taps), in English and in Arabic on a tall phone: some answers right and some wrong, a
// best stored, the results and back.
class TrainingGameScripts : public AppScripts, public ::testing::WithParamInterface<std::tuple<const char*, int>> {
 protected:
  void PlayFromTheHub(const std::string& script, const std::string& game) {
    const auto [language, height] = GetParam();
    const RunResult r = PlayExpectingShots(script, 4, language, 1080, height);
    EXPECT_GT(PrintedBests(r.out, game).first, 0) << r.out;
    std::smatch accuracy;
    ASSERT_TRUE(std::regex_search(r.out, accuracy, std::regex("//AccurateTextValue=(\\d+)%"))) << r.out;
    EXPECT_LT(std::stoi(accuracy[1]), 100);
  }
};

TEST_P(TrainingGameScripts, ZezuriZidorurByTouches) { PlayFromTheHub("insect_smasher_round.zvs", "InsectSmasher"); }
TEST_P(TrainingGameScripts, PlaneDirectionBySwipes) { PlayFromTheHub("plane_direction_round.zvs", "PlaneDirection"); }
TEST_P(TrainingGameScripts, ShapeJudgementByTaps) { PlayFromTheHub("shape_judgement_round.zvs", "ShapeJudgement"); }
TEST_P(TrainingGameScripts, SpaceShapesByTaps) { PlayFromTheHub("space_shapes_round.zvs", "SpaceShapes"); }
TEST_P(TrainingGameScripts, IdenticalCardsByTaps) { PlayFromTheHub("identical_cards_round.zvs", "IdenticalCards"); }
TEST_P(TrainingGameScripts, MemoryPathsByTaps) { PlayFromTheHub("memory_paths_round.zvs", "MemoryPath"); }
TEST_P(TrainingGameScripts, LaserBallsByDrags) { PlayFromTheHub("laser_balls_round.zvs", "LaserBalls"); }

// The disks on "Stick1".."Stick3" or the shown slots of "Target1".."Target3" (`prefix`) in a dump
// of the board, bottom first, as colour indices.
TwistHoles::Stacks DumpedStacks(const std::string& dump, const std::string& prefix) {
  TwistHoles::Stacks stacks;
  int current = -1;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, std::regex("^  (\\w+?)(\\d) rect="))) {
      current = m[1] == prefix ? std::stoi(m[2]) - 1 : -1;
    } else if (current >= 0 && std::regex_search(line, m, std::regex("^    (\\w+) rect="))) {
      for (int colour = 0; colour < TwistHoles::kDisks; ++colour)
        if (m[1] == TwistHoles::DiskName(colour)) stacks[static_cast<size_t>(current)].push_back(colour);
    } else if (!line.starts_with("    ")) {
      current = -1;
    }
  }
  return stacks;
}

// Zadod Evozo from the hub: a first run dumps the seeded first deal; the rules solve it from the
// dumped sticks and targets, and a second run plays those moves by taps on the sticks, gets the
// 50 points and the next deal, and plays on to the results and back.
TEST_P(TrainingGameScripts, ZadodEvozoFirstDealSolvedFromTheDump) {
  const auto [language, height] = GetParam();
  const std::string size = "1080x" + std::to_string(height);
  std::string script = testing::ReadWholeFile(kScripts / "twist_holes_round.zvs");
  RunResult deal;
  PlayText(std::regex_replace(script, std::regex("@MOVES@"), "quit"), deal, language, size);
  ASSERT_EQ(deal.status, 0) << deal.err;
  const TwistHoles::Stacks sticks = DumpedStacks(deal.out, "Stick"), targets = DumpedStacks(deal.out, "Target");
  const auto moves = TwistHoles::Solve(sticks, targets);
  ASSERT_TRUE(moves) << deal.out;
  ASSERT_FALSE(moves->empty()) << deal.out;
  std::string taps;
  for (const TwistHoles::Move m : *moves)
    taps += "tap //Stick" + std::to_string(m.from + 1) + "\nwait 0.05\ntap //Stick" + std::to_string(m.to + 1) +
            "\nwait 0.6\n";
  taps += "wait 1.3\nexpect-text //txtScore 50\nexpect-active //Board";
  // The second run starts as afresh as the first (no second-launch prompts).
  fs::remove_all(dir_ / "data");
  fs::create_directories(dir_ / "data");
  RunResult r;
  const auto shots = PlayText(std::regex_replace(script, std::regex("@MOVES@"), taps), r, language, size);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(shots.size(), 4u);
  for (const fs::path& shot : shots) ExpectShot(shot, 1080, height);
  EXPECT_EQ(PrintedBests(r.out, "TwistHoles"), std::pair(50, 1)) << r.out;
  EXPECT_NE(r.out.find("//AccurateTextValue=50%"), std::string::npos) << r.out;
}
TEST_P(TrainingGameScripts, PackUpByTaps) { PlayFromTheHub("pack_up_round.zvs", "PackUp"); }
TEST_P(TrainingGameScripts, MatchUpByTaps) { PlayFromTheHub("match_up_round.zvs", "MatchUp"); }
TEST_P(TrainingGameScripts, SpatialMatchUpByTaps) { PlayFromTheHub("spatial_match_up_round.zvs", "SpatialMatchUp"); }
TEST_P(TrainingGameScripts, DodirFoodByTaps) { PlayFromTheHub("dodir_food_round.zvs", "DodirFood"); }

// The fitness test from the hub: skipped, and its Match Up test played to the next test's offer,
// then completed from stored results to its results panel and finished.
class FitnessTestScripts : public AppScripts, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};
TEST_P(FitnessTestScripts, SkippedFromTheHub) {
  const auto [language, height] = GetParam();
  PlayExpectingShots("fitness_skip.zvs", 2, language, 1080, height);
}
TEST_P(FitnessTestScripts, MatchUpTestToTheResults) {
  const auto [language, height] = GetParam();
  const RunResult r = PlayExpectingShots("fitness_match_up.zvs", 6, language, 1080, height);
  std::smatch stored;
  ASSERT_TRUE(std::regex_search(r.out, stored, std::regex("testMatchUpResult=([0-9.]+)"))) << r.out;
  EXPECT_GE(std::stof(stored[1]), 10);
}
INSTANTIATE_TEST_SUITE_P(EnglishAndArabicOnATallPhone, FitnessTestScripts,
                         ::testing::Values(std::tuple{"1", 1920}, std::tuple{"0", 2340}));
TEST_P(TrainingGameScripts, RediduvaZeriLevelOneByTaps) {
  const auto [language, height] = GetParam();
  const RunResult r = PlayExpectingShots("rational_car_level1.zvs", 4, language, 1080, height);
  EXPECT_NE(r.out.find("RationalCar_Locked_1=5"), std::string::npos) << r.out;
  std::smatch accuracy;
  ASSERT_TRUE(std::regex_search(r.out, accuracy, std::regex("//AccurateTextValue=(\\d+)%"))) << r.out;
  EXPECT_LT(std::stoi(accuracy[1]), 100);
}
TEST_P(TrainingGameScripts, CoffeeMakerLevelOneByTapsAndTheNextFromItsResults) {
  const auto [language, height] = GetParam();
  const RunResult r = PlayExpectingShots("coffee_maker_level1.zvs", 4, language, 1080, height);
  std::smatch best;
  ASSERT_TRUE(std::regex_search(r.out, best, std::regex("CoffeeMaker_BestScore=(\\d+)"))) << r.out;
  EXPECT_GT(std::stoi(best[1]), 0);
  std::smatch accuracy;
  ASSERT_TRUE(std::regex_search(r.out, accuracy, std::regex("//AccurateTextValue=(\\d+)%"))) << r.out;
  EXPECT_LE(std::stoi(accuracy[1]), 100);
}
TEST_P(TrainingGameScripts, ReduveVivuzoTwelveTrialsByTaps) {
  const auto [language, height] = GetParam();
  RunResult r;
  const auto shots = Play("remind_matrix_round.zvs", r, language, "1080x" + std::to_string(height),
                          RemindMatrixTaps(height, (dir_ / "shots").string()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(shots.size(), 4u);
  for (const fs::path& shot : shots) ExpectShot(shot, 1080, height);
  EXPECT_GT(PrintedBests(r.out, "RemindMatrix").first, 0) << r.out;
  std::smatch accuracy;
  ASSERT_TRUE(std::regex_search(r.out, accuracy, std::regex("//AccurateTextValue=(\\d+)%"))) << r.out;
  EXPECT_LT(std::stoi(accuracy[1]), 100);
}
INSTANTIATE_TEST_SUITE_P(EnglishAndArabicOnATallPhone, TrainingGameScripts,
                         ::testing::Values(std::tuple{"1", 1920}, std::tuple{"0", 2340}));

TEST_F(AppScripts, TheWholeFitnessTestByTapsToItsResults) {
  RunResult r;
  const auto shots = Play("fitness_whole_test.zvs", r, "1", "1080x1920", RemindMatrixTaps(1920, (dir_ / "shots").string()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(shots.size(), 8u);
  for (const char* result : {"testMatchUpResult", "testRationalCarsResult", "testRemindMatrixResult"}) {
    std::smatch stored;
    ASSERT_TRUE(std::regex_search(r.out, stored, std::regex(std::string(result) + "=([0-9.]+)"))) << r.out;
    EXPECT_GE(std::stof(stored[1]), 10) << result;
  }
}

// A game of Recall the Ball from the hub on the boards dealt for its seed, in English and in
// Arabic on a tall phone: 10 of 15 trials right, 90 points each.
class RecallTheBallScripts : public AppScripts, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};
TEST_P(RecallTheBallScripts, AGameByTapsToTheResultsAndBack) {
  const auto [language, height] = GetParam();
  const RunResult r = PlayExpectingShots("recall_ball_round.zvs", 6, language, 1080, height);
  EXPECT_EQ(PrintedBests(r.out, "RecallTheBall"), std::pair(900, 10)) << r.out;
  EXPECT_NE(r.out.find("//AccurateTextValue=67%"), std::string::npos) << r.out;
}
INSTANTIATE_TEST_SUITE_P(EnglishAndArabicOnATallPhone, RecallTheBallScripts,
                         ::testing::Values(std::tuple{"1", 1920}, std::tuple{"0", 2340}));

TEST_F(AppScripts, TowerOfHanoiLevelOneSolvedByTaps) { PlayExpectingShots("hanoi_level1.zvs", 4); }
TEST_F(AppScripts, JoinTheCirclesLevelOneSolvedByADragFromTheHub) { PlayExpectingShots("join_the_circles_level1.zvs", 4); }

TEST_F(AppScripts, BallSortLevelOneSolvedByTapsFromTheHub) { PlayExpectingShots("ball_sort_level1.zvs", 5); }
TEST_F(AppScripts, BallSortLevelOneSolvedByKeysOnATallPhone) {
  PlayExpectingShots("ball_sort_by_keys.zvs", 5, "", 1080, 2340);
}

TEST_F(AppScripts, WordSearchLevelOneFoundByDragsFromTheHub) { PlayExpectingShots("word_search_level1.zvs", 5); }

TEST_F(AppScripts, VozezodAdozLevelOneSolvedByDragsFromTheHub) {
  RunResult cells;
  Play("robotic_flow_cells.zvs", cells);
  ASSERT_EQ(cells.status, 0) << cells.err;
  const std::string drags = RoboticFlowLevelOneDrags(cells.out);
  ASSERT_FALSE(drags.empty()) << cells.out;
  fs::remove_all(dir_ / "data");  // a first launch again: no rating prompt over the hub
  fs::create_directories(dir_ / "data");
  PlayExpectingShots("robotic_flow_level1.zvs", 4, "", 1080, 1920, drags);
}

TEST_F(AppScripts, VerEvIradazLevelOneDrawnByDragsWithAnUndoAndAHint) { PlayExpectingShots("onegosketch_level1.zvs", 3); }

TEST_F(AppScripts, SquidLevelOneDraggedToTheGoalAfterAWallTouch) {
  const RunResult r = PlayExpectingShots("squid_level1.zvs", 4);
  // The tip is at the start before the first drag and again after the wall sent it back.
  const std::string start = "TipBead rect=747,1361,24,24";
  const size_t first = r.out.find(start);
  ASSERT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(start, first + 1), std::string::npos) << r.out;
}

// Rada Raz Evez: the board of level 1 read from a dump of a first run (the vertices "MainNode" in
// point order, the edges "NodePath_a_b"), then a second run that fails once and traces the
// figure along its Euler trail.
class DrawOneLineScript : public AppScripts {
 protected:
  struct Board {
    std::vector<one_stroke::Point> centres;  // canvas pixels from the top-left
    one_stroke::Graph graph;
  };

  std::string Script(const std::string& setup, const std::string& trace, const std::string& size) {
    std::string text = testing::ReadWholeFile(kScripts / "draw_one_line_level1.zvs");
    const std::string out = (dir_ / ("shots" + size)).string();
    fs::create_directories(out);
    text = std::regex_replace(text, std::regex("@SETUP@"), setup);
    text = std::regex_replace(text, std::regex("@TRACE@"), trace);
    return std::regex_replace(text, std::regex("@OUT@"), out);
  }

  static Board ReadBoard(const std::string& dump) {
    Board board;
    const std::regex node("MainNode rect=(-?[0-9.]+),(-?[0-9.]+),([0-9.]+),([0-9.]+)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), node); it != std::sregex_iterator(); ++it) {
      const float x = std::stof((*it)[1]), y = std::stof((*it)[2]), w = std::stof((*it)[3]), h = std::stof((*it)[4]);
      board.centres.push_back({x + w / 2, y + h / 2});
      board.graph.points.push_back({x + w / 2, -(y + h / 2)});
    }
    const std::regex edge("NodePath_([0-9]+)_([0-9]+) ");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), edge); it != std::sregex_iterator(); ++it)
      board.graph.edges.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
    return board;
  }

  // Drag lines from a to b in steps of about 12 pixels, a frame each.
  static std::string DragLines(one_stroke::Point a, one_stroke::Point b, float upTo = 1) {
    std::string lines;
    const int steps = std::max(1, static_cast<int>(one_stroke::Distance(a, b) * upTo / 12));
    for (int k = 1; k <= steps; ++k) {
      const float t = upTo * static_cast<float>(k) / static_cast<float>(steps);
      lines += "drag " + std::to_string(static_cast<int>(a.x + (b.x - a.x) * t)) + " " +
               std::to_string(static_cast<int>(a.y + (b.y - a.y) * t)) + "\nframes 1\n";
    }
    return lines;
  }

  static std::string At(const char* command, one_stroke::Point p) {
    return std::string(command) + " " + std::to_string(static_cast<int>(p.x)) + " " +
           std::to_string(static_cast<int>(p.y)) + "\n";
  }

  // Both runs at `width` x `height`, with `setup` lines first (the language); the shots of the
  // second run are checked and kept in this test's folder.
  void TraceLevelOne(const std::string& setup, int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::vector<std::string> args = {"--headless", "--seed", "7", "--size", size, "--script"};
    auto run = [&](const std::string& text) {
      std::vector<std::string> a = args;
      a.push_back(WriteScript(text).string());
      return Run(a);
    };
    const RunResult first = run(Script(setup, "dump //Level1\nquit\n", size));
    ASSERT_EQ(first.status, 0) << first.err;
    const Board board = ReadBoard(first.out);
    ASSERT_EQ(board.centres.size(), 3u) << first.out;
    const auto trail = one_stroke::EulerTrail(board.graph);
    ASSERT_TRUE(trail) << first.out;
    const auto centre = [&](int v) { return board.centres[static_cast<std::size_t>(v)]; };

    // The second run starts as a first launch too (a second launch would ask for a rating).
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    std::string trace;
    // Lifted half way along the first edge: the fail feedback, then an empty board again.
    trace += At("press", centre((*trail)[0])) + "frames 1\n" + DragLines(centre((*trail)[0]), centre((*trail)[1]), 0.5f);
    trace += At("release", {(centre((*trail)[0]).x + centre((*trail)[1]).x) / 2, (centre((*trail)[0]).y + centre((*trail)[1]).y) / 2});
    trace += "frames 2\nexpect-active //FailImage\nshot @OUT@/dl_fail.png\nwait 0.8\nexpect-inactive //FailImage\n";
    // Along the Euler trail: a shot after the first edge, the pass.
    trace += At("press", centre((*trail)[0])) + "frames 1\n";
    for (std::size_t i = 1; i < trail->size(); ++i) {
      trace += DragLines(centre((*trail)[i - 1]), centre((*trail)[i]));
      if (i == 1) trace += DragLines(centre((*trail)[1]), centre((*trail)[2]), 0.5f) + "shot @OUT@/dl_mid_stroke.png\n" +
                           DragLines(centre((*trail)[1]), centre((*trail)[1]));
    }
    trace += "frames 2\nexpect-active //LevelCompletePanel\nshot @OUT@/dl_pass.png\n";
    trace += "expect-pref dlCurrentLevel 2\nexpect-pref dlLevel_2 Unlocked\nexpect-pref dlLevel_Completed1 Yes\n";
    trace += At("release", centre(trail->back()));
    trace += "wait 0.5\ntap //StartLevel\nwait 1\nexpect-text //LevelNumberGP 2\nshot @OUT@/dl_level2.png\n";
    trace += "tap //btnPausePanel\nwait 0.5\nexpect-active //PausePanel\nshot @OUT@/dl_pause.png\nquit\n";
    const RunResult second = run(Script(setup, trace, size));
    EXPECT_EQ(second.status, 0) << second.err;
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / ("shots" + size))) {
      ExpectShot(entry.path(), width, height);
      ++shots;
    }
    EXPECT_EQ(shots, 7);
  }
};

TEST_F(DrawOneLineScript, LevelOneFromTheHubTracedAlongItsEulerTrail) { TraceLevelOne("", 1080, 1920); }

TEST_F(DrawOneLineScript, InArabicOnATallPhone) {
  TraceLevelOne("set-pref FTL int 5\nset-pref cLanguage int 0", 1080, 2340);
}

}  // namespace
}  // namespace zv
