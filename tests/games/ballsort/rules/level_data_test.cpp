/*
 * Feeds level-file texts to ParseLevelGroup and checks what it refuses and what it lets through.
 * Refusals run from a table that pairs each bad text with a piece of the expected reason. Accepted
 * data is built in memory, written by SerializeLevelGroup, parsed again and compared value by
 * value, so writer and reader are held to the same format. The tests share no state and touch no
 * files.
 */
#include <string>

#include <gtest/gtest.h>

#include "games/ballsort/rules/level_data.h"

namespace zv::zuballsort {
namespace {

// The reason is matched as a substring, so a case can pin just the part that matters and leave the
// rest of the wording free.
struct Refusal {
  const char* json;
  const char* reason;  // part of the one-line reason
};

TEST(BallSortLevelData, RefusesBadTextsWithAReasonNamingTheLevel) {
  // Levels and holders in the reasons are counted from 1 by their position, not by their "no": a
  // first level numbered 2 is reported as level 1. Of the large numbers, 12 is a proper integer
  // and fails on range, while 99999999999 does not fit 32 bits and is no id at all.
  // 18446744073709551615 is the largest unsigned 64-bit value, which a careless cast would turn
  // into -1.
  const Refusal cases[] = {
      {"", "not JSON"},
      {"{\"levels\": [", "not JSON"},
      {"[]", "not a level file"},
      {"{\"level\": []}", "\"levels\""},
      {"{\"levels\": {}}", "\"levels\""},
      {"{\"levels\": [7]}", "level 1: not an object"},
      {"{\"levels\": [{\"no\": \"1\", \"map\": []}]}", "level 1: no level number \"no\""},
      {"{\"levels\": [{\"no\": 1.5, \"map\": []}]}", "level 1: no level number \"no\""},
      {"{\"levels\": [{\"no\": 1}]}", "level 1: no \"map\""},
      {"{\"levels\": [{\"no\": 1, \"map\": [[0]]}]}", "level 1: holder 1: not an object"},
      {"{\"levels\": [{\"no\": 1, \"map\": [{\"values\": \"0\"}]}]}", "level 1: holder 1: no \"values\" array"},
      {"{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [0.5]}]}]}", "level 1: holder 1: ball 0.5 is not a group id"},
      {"{\"levels\": [{\"no\": 2, \"map\": []}]}", "level 1: numbered 2 where 1 was expected"},
      {"{\"levels\": [{\"no\": 1, \"map\": []}, {\"no\": 3, \"map\": []}]}", "level 2: numbered 3 where 2"},
      {"{\"levels\": [{\"no\": 1, \"map\": []}, {\"no\": 1, \"map\": []}]}", "level 2: numbered 1 where 2"},
      {"{\"levels\": [{\"no\": 1, \"map\": [{\"values\": []}, {\"values\": [0, 12]}]}]}",
       "level 1: holder 2 has group id 12 outside 0..11"},
      {"{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [-1]}]}]}", "level 1: holder 1 has group id -1"},
      {"{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [99999999999]}]}]}", "level 1: holder 1: ball 99999999999 is not a group id"},
      {"{\"levels\": [{\"no\": 1, \"map\": [{\"values\": [18446744073709551615]}]}]}", "ball 18446744073709551615 is not"},
      {"{\"levels\": [{\"no\": 18446744073709551615, \"map\": []}]}", "level 1: no level number"},
      {"{\"levels\": [{\"no\": 1, \"map\": []}, {\"no\": 2, \"map\": [{\"values\": [0, 0, 0, 0, 1]}]}]}",
       "level 2: holder 1 has 5 balls, more than 4"},
  };
  for (const Refusal& refusal : cases) {
    // Fresh for each case, so a reason left by an earlier text cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(ParseLevelGroup(refusal.json, &error).has_value()) << refusal.json;
    EXPECT_NE(error.find(refusal.reason), std::string::npos) << refusal.json << " -> " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(BallSortLevelData, ParsesAndRoundTripsLevels) {
  LevelGroup group;
  // Covers the limits of a valid file: a holder with the full 4 balls, an empty holder and, in
  // level 2, the highest group id, 11.
  group.levels.push_back({1, {{{0, 1, 1, 0}}, {{1, 0}}, {{}}}});
  group.levels.push_back({2, {{{11}}, {{}}}});
  const std::string text = SerializeLevelGroup(group);
  const auto parsed = ParseLevelGroup(text);
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->levels.size(), 2u);
  for (std::size_t i = 0; i < group.levels.size(); ++i) {
    EXPECT_EQ(parsed->levels[i].no, group.levels[i].no);
    // ASSERT rather than EXPECT, because the inner loop indexes the parsed holders by the size of
    // the original.
    ASSERT_EQ(parsed->levels[i].map.size(), group.levels[i].map.size());
    for (std::size_t h = 0; h < group.levels[i].map.size(); ++h) {
      EXPECT_EQ(parsed->levels[i].map[h].values, group.levels[i].map[h].values);
    }
  }
  // One level per line.
  EXPECT_NE(text.find("\n{\"no\": 2,"), std::string::npos) << text;
}

// Holders without balls must survive as holders and not be dropped, since a level needs them as
// free space. The unknown key "extra" is ignored, not refused.
TEST(BallSortLevelData, AllEmptyValuesGiveHoldersWithoutBalls) {
  const auto parsed =
      ParseLevelGroup("{\"levels\": [{\"no\": 1, \"map\": [{\"values\": []}, {\"values\": []}], \"extra\": 3}]}");
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->levels.at(0).map.size(), 2u);
  for (const LevelColumn& column : parsed->levels[0].map) EXPECT_TRUE(column.values.empty());
}

TEST(BallSortLevelData, ModeNames) {
  EXPECT_STREQ(GameModeName(GameMode::Easy), "Easy");
  EXPECT_STREQ(GameModeName(GameMode::Normal), "Normal");
  EXPECT_STREQ(GameModeName(GameMode::Hard), "Hard");
}

}  // namespace
}  // namespace zv::zuballsort
