// Every shipped Ver Ev Iradaz level is drawable in one stroke, the set is large enough, and the
// generator still makes exactly the shipped file.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "games/onegosketch/rules/level_file.h"
#include "onegosketch/generator.h"
#include "onegosketch/level_check.h"
#include "platform/services/bounded_file.h"

namespace zv::onegosketch {
namespace {

// An unreadable file records a failure without stopping the test and returns empty text, so the
// caller's own checks still run on it.
std::string ShippedFile() {
  std::string error;
  const auto text = ReadRegularFile(std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/OneGoSketch.json", kMaxLevelFileBytes, error);
  EXPECT_TRUE(text) << error;
  return text.value_or("");
}

TEST(OneGoSketchShippedLevels, EveryLevelIsDrawableInOneStroke) {
  const LevelFileReport report = CheckLevelFile(ShippedFile());
  EXPECT_TRUE(report.Passed()) << report.error;
  EXPECT_GE(report.levels, 100);
}

// Equal segment counts may follow each other; only a drop fails. Messages count levels from 1,
// while the index starts at 0.
TEST(OneGoSketchShippedLevels, AreDistinctPicturesGrowingInSegments) {
  const auto levels = ParseLevelFile(ShippedFile());
  ASSERT_TRUE(levels);
  std::set<std::string> names;
  for (std::size_t i = 0; i < levels->size(); ++i) {
    EXPECT_TRUE(names.insert((*levels)[i].name).second) << "level " << i + 1 << " repeats " << (*levels)[i].name;
    // The first level has no predecessor, and i - 1 would wrap around for an unsigned 0.
    if (i > 0) {
      EXPECT_LE((*levels)[i - 1].segments.size(), (*levels)[i].segments.size()) << "level " << i + 1;
    }
  }
}

TEST(OneGoSketchShippedLevels, AreWhatTheGeneratorMakes) {
  std::string error;
  const std::vector<Picture> levels = GenerateLevels(kShippedSeed, error);
  ASSERT_FALSE(levels.empty()) << error;
  // The whole text is compared, so a change to the seed, the generator or the serializer fails
  // here until the file is made again.
  EXPECT_EQ(SerializeLevelFile(levels), ShippedFile()) << "run onegosketch_generate";
}

TEST(OneGoSketchLevelCheck, NamesTheFirstLevelThatCannotBeDrawn) {
  std::string error;
  std::vector<Picture> levels = GenerateLevels(kShippedSeed, error);
  // This must stop the test on a short list, because resize would otherwise pad it with blank
  // pictures.
  ASSERT_GE(levels.size(), 3u);
  levels.resize(3);
  // Index 1 is the second level, hence the expected number 2. Level 1 stays intact, which shows
  // that the checker passes over a good level before naming the bad one.
  levels[1].segments.push_back(levels[1].segments.front());  // drawn twice
  const LevelFileReport report = CheckLevelFile(SerializeLevelFile(levels));
  EXPECT_FALSE(report.Passed());
  EXPECT_EQ(report.failedLevel, 2);
  EXPECT_NE(report.error.find("level 2 (" + levels[1].name + "): segment"), std::string::npos) << report.error;
  EXPECT_NE(report.error.find("repeats"), std::string::npos) << report.error;
}

}  // namespace
}  // namespace zv::onegosketch
