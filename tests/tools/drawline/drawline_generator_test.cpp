// The level generator: the shipped file is exactly what it makes with the default seed, and any
// seed gives valid levels.
#include <gtest/gtest.h>

#include <filesystem>

#include "drawline/generator.h"
#include "platform/services/bounded_file.h"

namespace zv::drawline {
namespace {

TEST(DrawLineGenerator, TheShippedLevelsAreTheGeneratorsOwn) {
  std::string error;
  const auto shipped = ReadRegularFile(std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / kLevelFileName,
                                       kMaxLevelFileBytes, error);
  ASSERT_TRUE(shipped) << error;
  EXPECT_EQ(SerializeDrawOneLineLevels(GenerateLevels()), *shipped)
      << "run drawline_generate to write assets/levels/" << kLevelFileName;
}

TEST(DrawLineGenerator, AnotherSeedGivesValidLevels) {
  const std::vector<Level> levels = GenerateLevels(12, 99);
  ASSERT_GE(levels.size(), 10u);
  std::string error;
  EXPECT_TRUE(ParseDrawOneLineLevels(SerializeDrawOneLineLevels(levels), &error)) << error;
}

}  // namespace
}  // namespace zv::drawline
