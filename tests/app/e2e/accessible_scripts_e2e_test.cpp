// The built games' scripts played again with larger text and with reduced motion switched on
// before the hub starts: every flow, text and timing the scripts check still holds, and every
// shot is a real frame (the larger-text shots are the ones to look at for clipping and overlap).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>

#include "remind_matrix_taps.h"
#include "support/binary_runner.h"

namespace zv {
namespace {

using testing::BinaryTest;
using testing::ExpectShot;
using testing::RunResult;
namespace fs = std::filesystem;

const fs::path kScripts = fs::path(__FILE__).parent_path() / "scripts";

// script, language ("1" English, "0" Arabic), window height (1080 wide)
using ScriptRun = std::tuple<const char*, const char*, int>;

class AccessibleScripts : public BinaryTest {
 protected:
  void PlayWith(const std::string& key, const ScriptRun& run) {
    const auto& [name, language, height] = run;
    const fs::path out = dir_ / "shots";
    fs::create_directories(out);
    std::string text = "set-pref " + key + " int 1\n" + testing::ReadWholeFile(kScripts / name);
    text = std::regex_replace(text, std::regex("@OUT@"), out.string());
    text = std::regex_replace(text, std::regex("@LANG@"), language);
    // The markers other tests fill: the taps of Reduve Vivuzo's trials; Zadod Evozo's deal is not
    // solved here, so its script ends on the first deal.
    text = std::regex_replace(text, std::regex("@DRAGS@"), RemindMatrixTaps(height, out.string()));
    text = std::regex_replace(text, std::regex("@MOVES@"), "quit");
    const std::string size = "1080x" + std::to_string(height);
    const RunResult r = Run({"--headless", "--seed", "7", "--size", size, "--script", WriteScript(text).string()});
    EXPECT_EQ(r.status, 0) << r.err;
    size_t shots = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
      ExpectShot(entry.path(), 1080, height);
      ++shots;
    }
    EXPECT_GT(shots, 0u);
  }
};

class LargerTextScripts : public AccessibleScripts, public ::testing::WithParamInterface<ScriptRun> {};
class ReducedMotionScripts : public AccessibleScripts, public ::testing::WithParamInterface<ScriptRun> {};

TEST_P(LargerTextScripts, PlayAsBefore) { PlayWith("LargerText", GetParam()); }
TEST_P(ReducedMotionScripts, PlayAsBefore) { PlayWith("ReducedMotion", GetParam()); }

// Every screen a player meets, on a tall phone: the walks in English and Arabic, each game's
// script in English, and an answer game and the walk in Arabic; the scripts that drag at window
// points at the height they were written for.
const ScriptRun kEveryScreen[] = {
    {"larger_text_walk.zvs", "1", 2340},       {"larger_text_walk.zvs", "0", 2340},
    {"rtl_walk.zvs", "1", 2340},               {"rtl_walk.zvs", "0", 2340},
    {"rating.zvs", "1", 2340},                 {"progress_two_rounds.zvs", "1", 2340},
    {"true_false_round.zvs", "1", 2340},
    {"dodir_twist_round.zvs", "1", 2340},      {"mcq_round.zvs", "1", 2340},
    {"mcq_round.zvs", "0", 2340},              {"billing_round.zvs", "1", 2340},
    {"color_harmony_round.zvs", "1", 2340},    {"quick_thinking_round.zvs", "1", 2340},
    {"number_sequence_grid3.zvs", "1", 2340},  {"match_up_round.zvs", "1", 2340},
    {"spatial_match_up_round.zvs", "1", 2340}, {"dodir_food_round.zvs", "1", 2340},
    {"rational_car_level1.zvs", "1", 2340},    {"recall_ball_round.zvs", "1", 2340},
    {"memory_paths_round.zvs", "1", 2340},     {"identical_cards_round.zvs", "1", 2340},
    {"shape_judgement_round.zvs", "1", 2340},  {"space_shapes_round.zvs", "1", 2340},
    {"laser_balls_round.zvs", "1", 2340},      {"plane_direction_round.zvs", "1", 2340},
    {"pack_up_round.zvs", "1", 2340},          {"twist_holes_round.zvs", "1", 2340},
    {"remind_matrix_round.zvs", "1", 2340},    {"fitness_whole_test.zvs", "1", 2340},
    {"insect_smasher_round.zvs", "1", 2340},   {"hanoi_level1.zvs", "1", 2340},
    {"coffee_maker_level1.zvs", "1", 2340},    {"ball_sort_level1.zvs", "1", 2340},
    {"word_search_level1.zvs", "1", 2340},     {"join_the_circles_level1.zvs", "1", 1920},
    {"onegosketch_level1.zvs", "1", 1920},     {"squid_level1.zvs", "1", 1920},
};

// The scripts with the most motion, at the height their timings were written for.
const ScriptRun kMoving[] = {
    {"rtl_walk.zvs", "1", 1920},           {"true_false_round.zvs", "1", 1920},
    {"dodir_twist_round.zvs", "1", 1920},  {"fitness_whole_test.zvs", "1", 1920},
    {"hanoi_level1.zvs", "1", 1920},       {"ball_sort_level1.zvs", "1", 1920},
    {"join_the_circles_level1.zvs", "1", 1920}, {"word_search_level1.zvs", "1", 1920},
    {"onegosketch_level1.zvs", "1", 1920}, {"squid_level1.zvs", "1", 1920},
    {"insect_smasher_round.zvs", "1", 1920}, {"identical_cards_round.zvs", "1", 1920},
    {"memory_paths_round.zvs", "1", 1920}, {"pack_up_round.zvs", "1", 1920},
};

std::string RunName(const ::testing::TestParamInfo<ScriptRun>& info) {
  std::string name = std::get<0>(info.param);
  name = name.substr(0, name.find('.'));
  return name + (std::string(std::get<1>(info.param)) == "0" ? "_ar_" : "_en_") + std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LargerTextScripts, ::testing::ValuesIn(kEveryScreen), RunName);
INSTANTIATE_TEST_SUITE_P(Moving, ReducedMotionScripts, ::testing::ValuesIn(kMoving), RunName);

}  // namespace
}  // namespace zv
