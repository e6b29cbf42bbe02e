// The app played headless through its scripts (tests/app/e2e/scripts): the hub and settings in
// English and Arabic, and a round of True or False from the hub to its results and back. Every
// screenshot the scripts take must be a real, non-blank frame.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "robotic_flow_drags.h"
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
    std::string text = testing::ReadWholeFile(kScripts / name);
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

TEST_F(AppScripts, HubAndSettingsInEnglishThenSpanish) { PlayExpectingShots("hub_and_settings.zvs", 6); }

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

// A game of Zezuri Zidorur by touches and a round of Plane Direction by swipes, in English and in
// Arabic on a tall phone: some answers right and some wrong, a best stored, the results and back.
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
INSTANTIATE_TEST_SUITE_P(EnglishAndArabicOnATallPhone, TrainingGameScripts,
                         ::testing::Values(std::tuple{"1", 1920}, std::tuple{"0", 2340}));

TEST_F(AppScripts, TowerOfHanoiLevelOneSolvedByTaps) { PlayExpectingShots("hanoi_level1.zvs", 4); }
TEST_F(AppScripts, JoinTheCirclesLevelOneSolvedByADragFromTheHub) { PlayExpectingShots("join_the_circles_level1.zvs", 4); }

TEST_F(AppScripts, BallSortLevelOneSolvedByTapsFromTheHub) { PlayExpectingShots("ball_sort_level1.zvs", 5); }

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

}  // namespace
}  // namespace zv
