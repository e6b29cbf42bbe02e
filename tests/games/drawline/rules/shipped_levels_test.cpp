// The checker of the shipped Rada Raz Evez levels: every level is a one-stroke figure (an Euler
// trail exists and is walked, connected, no duplicate or zero-length edge, points inside the
// board, no crossing), the set is large and grows harder; and the level file reader refuses
// broken files with a line naming the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "games/drawline/rules/draw_one_line_levels.h"
#include "platform/services/bounded_file.h"

namespace zv::drawline {
namespace {

// Checks the level file twice over: once as raw JSON, so that a level the reader would refuse
// still shows up by number, and once through the reader itself. The raw levels go through the
// graph checks, the trail search and the tests of growing difficulty; hand-written broken texts
// then go through the reader alone. The path is built from this source file's location up to the
// shared assets folder, so moving the file changes it.
const std::filesystem::path kLevelFile =
    std::filesystem::path(__FILE__).parent_path() / "../../../../assets/levels" / kLevelFileName;

// Every level of the file as written, read without the reader's own checks.
std::vector<Level> RawLevels() {
  std::string error;
  const std::optional<std::string> text = ReadRegularFile(kLevelFile, kMaxLevelFileBytes, error);
  // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. On a
  // failed read the list comes back empty, and the size checks in the callers stop them.
  EXPECT_TRUE(text) << error;
  std::vector<Level> out;
  if (!text) return out;
  const nlohmann::json root = nlohmann::json::parse(*text);
  for (const auto& entry : root.at("levels")) {
    Level level;
    for (const auto& p : entry.at("points")) level.points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
    for (const auto& e : entry.at("edges")) level.edges.push_back({e.at(0).get<int>(), e.at(1).get<int>()});
    out.push_back(std::move(level));
  }
  return out;
}

TEST(ShippedLevels, EveryLevelIsDrawnInOneStroke) {
  const std::vector<Level> levels = RawLevels();
  ASSERT_GE(levels.size(), 150u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    const std::string name = "level " + std::to_string(i + 1);
    EXPECT_EQ(one_stroke::CheckGraph(level, LevelCheckOptions()), "") << name;
    const auto trail = one_stroke::EulerTrail(level);
    ASSERT_TRUE(trail) << name << ": no Euler trail";
    // The found trail is checked on its own, so an error in the search cannot pass as a solution.
    EXPECT_TRUE(one_stroke::IsEulerTrail(level, *trail)) << name;
  }
  std::string error;
  const std::optional<std::string> text = ReadRegularFile(kLevelFile, kMaxLevelFileBytes, error);
  ASSERT_TRUE(text);
  const auto parsed = ParseDrawOneLineLevels(*text, &error);
  ASSERT_TRUE(parsed) << error;
  // Equal counts show that the reader neither drops nor adds levels.
  EXPECT_EQ(parsed->size(), levels.size());
}

TEST(ShippedLevels, FromATriangleToDenseFiguresWithTwoOddPoints) {
  const std::vector<Level> levels = RawLevels();
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front().points.size(), 3u);
  EXPECT_EQ(levels.front().edges.size(), 3u);
  for (std::size_t i = 1; i < levels.size(); ++i)
    EXPECT_GE(levels[i].edges.size(), levels[i - 1].edges.size()) << "level " << i + 1 << " is easier than the one before";
  int twoOdd = 0;
  const std::size_t lastQuarter = levels.size() * 3 / 4;
  for (std::size_t i = lastQuarter; i < levels.size(); ++i) twoOdd += one_stroke::OddPointCount(levels[i]) == 2;
  // Integer division throughout: with 150 levels the last quarter starts at index 112 and has 38
  // levels, and 38 * 3 / 4 = 28, so at least 29 of them need two odd points.
  EXPECT_GT(twoOdd, static_cast<int>((levels.size() - lastQuarter) * 3 / 4));
  const Level& last = levels.back();
  // For 10 points this asks for at least 18 edges.
  EXPECT_GE(last.edges.size(), 2 * last.points.size() - 2) << "the last levels are dense";
}

TEST(DrawOneLineLevelFile, BrokenFilesAreRefusedNamingTheLevel) {
  const std::string ok = R"({"points": [[1, 1], [5, 1], [3, 4]], "edges": [[0, 1], [1, 2], [2, 0]]})";
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"[1, 2]", "top level is not an object"},
      {"{}", "no \"levels\" array"},
      {R"({"levels": []})", "no levels"},
      {"{\"levels\": [" + ok + ", 7]}", "level 2: not an object"},
      {R"({"levels": [{"points": [[1, 1], [5]], "edges": [[0, 1]]}]})", "level 1: point 1 is not a pair"},
      {R"({"levels": [{"points": [[1, 1], [5, 1]], "edges": [[0, 1.5]]}]})", "level 1: edge 1 is not a pair"},
      {R"({"levels": [{"points": [[1, 1], [50, 1]], "edges": [[0, 1]]}]})", "outside the board"},
      {R"({"levels": [{"points": [[1, 1], [5, 1]], "edges": [[0, 1], [1, 0]]}]})", "duplicate"},
      {R"({"levels": [{"points": [[1, 1], [9, 9], [1, 9], [9, 1]], "edges": [[0, 1], [2, 3]]}]})", "not connected"},
      {R"({"levels": [{"points": [[1, 1], [9, 9], [1, 9], [9, 1]], "edges": [[0, 1], [1, 2], [2, 3]]}]})", "crosses"},
      {R"({"levels": [{"points": [[1, 1], [5, 1]], "edges": [[0, 3]]}]})", "does not exist"},
      {"{\"levels\": [" + ok, "not JSON"},  // cut short
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left by an earlier one cannot satisfy the search
    // below, which looks for the reason anywhere in the text.
    std::string error;
    EXPECT_FALSE(ParseDrawOneLineLevels(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
  std::string error;
  const auto levels = ParseDrawOneLineLevels("{\"levels\": [" + ok + "]}", &error);
  ASSERT_TRUE(levels) << error;
  // Fixes the written form exactly: two decimals for coordinates, whole numbers for edges, one
  // level to a line.
  EXPECT_EQ(SerializeDrawOneLineLevels(*levels), "{\"levels\": [\n{\"points\": [[1.00, 1.00], [5.00, 1.00], [3.00, 4.00]], "
                                                 "\"edges\": [[0, 1], [1, 2], [2, 0]]}\n]}\n");
}

}  // namespace
}  // namespace zv::drawline
