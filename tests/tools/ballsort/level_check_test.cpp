/*
 * Feeds small JSON level files to CheckLevelFile and compares the report with the expected failure
 * or figures. Two of the tests place the level of interest between two good ones, so a wrong level
 * number or a check that stops early shows up. The last test uses input without any levels to
 * check.
 */
#include <string>

#include <gtest/gtest.h>

#include "ballsort/level_check.h"

namespace zv::zuballsort {
namespace {

// A file of a good level 1, `bad` as level 2 and a good level 3.
std::string FileWithSecondLevel(const std::string& bad) {
  const std::string good = "[{\"values\": [0,1,0,1]}, {\"values\": [1,0,1,0]}, {\"values\": []}, {\"values\": []}]";
  return "{\"levels\": [\n{\"no\": 1, \"map\": " + good + "},\n{\"no\": 2, \"map\": " + bad + "},\n{\"no\": 3, \"map\": " +
         good + "}\n]}";
}

// `reason` is the start of the expected message, not necessarily all of it.
struct BadLevel {
  const char* map;
  const char* reason;
};

TEST(BallSortLevelCheck, NamesTheFirstFailingLevel) {
  // Each map breaks a rule. In the fourth, [0,1,0] and [1,0,1,0] together hold four 0s but only
  // three 1s, hence "group 1 has 3 balls".
  const BadLevel cases[] = {
      {"[{\"values\": [0,1,0,1]}, {\"values\": [1,0,1,0]}]", "level 2: not solvable"},
      {"[{\"values\": [0,0,0,0,1]}, {\"values\": [1,1,1]}, {\"values\": []}]", "level 2: holder 1 has 5 balls"},
      {"[{\"values\": [0,12]}, {\"values\": []}]", "level 2: holder 1 has group id 12"},
      {"[{\"values\": [0,1,0]}, {\"values\": [1,0,1,0]}, {\"values\": []}]", "level 2: group 1 has 3 balls, not 4"},
      {"[{\"values\": [0,0,0,0]}, {\"values\": [1,1,1,1]}, {\"values\": []}]", "level 2: already solved"},
      {"[{\"values\": []}]", "level 2: no balls"},
      {"[{\"values\": [0,1,0,1]}, {\"values\": [1,0,1,0]}, {\"values\": []}, {\"values\": []}, {\"values\": []}, "
       "{\"values\": []}, {\"values\": []}, {\"values\": []}, {\"values\": []}, {\"values\": []}, {\"values\": []}, "
       "{\"values\": []}, {\"values\": []}, {\"values\": []}, {\"values\": []}]",
       "level 2: 15 holders, more than 14"},
  };
  for (const BadLevel& bad : cases) {
    const FileReport report = CheckLevelFile(FileWithSecondLevel(bad.map));
    EXPECT_FALSE(report.Passed()) << bad.map;
    EXPECT_EQ(report.failedLevel, 2) << bad.map;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(report.error.rfind(bad.reason, 0), 0u) << bad.map << " -> " << report.error;
  }
}

TEST(BallSortLevelCheck, ReportsDifficultyOfEveryGoodLevel) {
  // The last value is the top ball. Moving three 1s to the empty holder leaves [0], [1,0,0,0] and
  // [1,1,1]; three 0s then join the first holder and the last 1 joins its group.
  const FileReport report = CheckLevelFile(FileWithSecondLevel("[{\"values\": [0,1,1,1]}, {\"values\": [1,0,0,0]}, {\"values\": []}]"));
  ASSERT_TRUE(report.Passed()) << report.error;
  // Stops the test before levels[1] is read from a shorter list.
  ASSERT_EQ(report.levels.size(), 3u);
  EXPECT_EQ(report.levels[1].colours, 2);
  EXPECT_EQ(report.levels[1].holders, 3);
  EXPECT_EQ(report.levels[1].solution.taps, 3);  // 1s to the empty holder, 0 back, 1 across
  EXPECT_TRUE(report.levels[1].solution.optimal);
}

TEST(BallSortLevelCheck, FileWideFailuresNameNoLevel) {
  for (const char* text : {"", "{\"levels\": []}", "{\"levels\": 3}"}) {
    const FileReport report = CheckLevelFile(text);
    EXPECT_FALSE(report.Passed()) << text;
    // 0 stands for a failure that belongs to no single level.
    EXPECT_EQ(report.failedLevel, 0) << text;
  }
}

}  // namespace
}  // namespace zv::zuballsort
