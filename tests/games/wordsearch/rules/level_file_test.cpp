// The word search level file: a sound file read back as written, hint-record defaults, and every
// kind of malformed file refused with a reason naming the level.
#include <gtest/gtest.h>

#include "games/wordsearch/rules/word_search_grid.h"
#include "games/wordsearch/rules/word_search_level.h"

namespace zv::wordsearch {
namespace {

LevelRecord SmallLevel() {
  LevelRecord r;
  r.levelId = 1;
  r.column = r.rows = 3;
  r.words = {"CAT"};
  r.color = {{0.5f, 0.25f, 1, 1}};
  r.wordNotInMatchList = {"AT"};
  for (char c : std::string("CATXXXXXX")) r.charText.emplace_back(1, c);
  r.wordForHint = {HintFor({3, 3}, {0, Direction::Right, 3}, "CAT")};
  return r;
}

std::string WithRecord(const std::string& record) { return "{\"levelData\": [" + record + "]}"; }

TEST(WordSearchLevelFile, ReadsBackWhatItWrites) {
  LevelMeta meta;
  meta.levelData = {SmallLevel(), SmallLevel()};
  meta.levelData[1].levelId = 7;
  std::string error;
  const std::optional<LevelMeta> read = ParseLevelMeta(SerializeLevelMeta(meta), &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->levelData.size(), 2u);
  EXPECT_EQ(read->levelData[0], meta.levelData[0]);
  EXPECT_EQ(read->levelData[1].levelId, 7);
}

TEST(WordSearchLevelFile, MissingHintKeysTakeTheirDefaults) {
  const std::string json = WithRecord(
      R"({"levelId": 1, "column": 3, "rows": 3, "words": ["CAT"], "color": [{"r": 1, "g": 0, "b": 0, "a": 1}],
          "charText": ["C","A","T","X","X","X","X","X","X"], "wordForHint": [{"name": "CAT", "xVal": 5}]})");
  const std::optional<LevelMeta> read = ParseLevelMeta(json);
  ASSERT_TRUE(read);
  const HintRecord& hint = read->levelData[0].wordForHint.at(0);
  EXPECT_EQ(hint.name, "CAT");
  EXPECT_EQ(hint.xVal, 5);
  EXPECT_EQ(hint.yVal, 0);
  EXPECT_EQ(hint.width, 100);
  EXPECT_EQ(hint.height, 100);
  EXPECT_EQ(hint.rotationZ, 0);
  EXPECT_TRUE(read->levelData[0].wordNotInMatchList.empty());
}

TEST(WordSearchLevelFile, RefusesMalformedFilesWithAReason) {
  const std::string letters9 = R"("charText": ["C","A","T","X","X","X","X","X","X"])";
  const std::string colour = R"("color": [{"r": 1, "g": 0, "b": 0, "a": 1}])";
  const struct {
    std::string json;
    std::string reason;
  } cases[] = {
      {"not json", "JSON"},
      {"[]", "top level is not an object"},
      {R"({"levels": []})", "no \"levelData\" array"},
      {R"({"levelData": []})", "no levels"},
      {WithRecord("5"), "level 1: not an object"},
      {WithRecord(R"({"column": 2, "rows": 3, "words": ["AB"], )" + colour + ", " + letters9 + "}"), "outside"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": ["CAT"], )" + colour + R"(, "charText": ["C","A"]})"),
       "2 letters for 9 cells"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": ["CAT"], )" + colour +
                  R"(, "charText": ["CA","A","T","X","X","X","X","X","X"]})"),
       "not one character"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": ["CAT", "TAX"], )" + colour + ", " + letters9 + "}"),
       "1 colours for 2 words"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": ["CAT"], "color": [{"r": 2, "g": 0, "b": 0}], )" + letters9 +
                  "}"),
       "outside 0..1"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": ["CATS"], )" + colour + ", " + letters9 + "}"),
       "does not fit"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": [], )" + colour + ", " + letters9 + "}"), "no words"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": "CAT", )" + colour + ", " + letters9 + "}"),
       "\"words\" is not an array"},
      {WithRecord(R"({"column": 3, "rows": 3, "words": [7], )" + colour + ", " + letters9 + "}"), "\"words\" holds"},
      {std::string(kMaxLevelFileBytes + 1, ' '), "larger"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseLevelMeta(c.json, &error)) << c.json.substr(0, 80);
    EXPECT_NE(error.find(c.reason), std::string::npos) << "reason: " << error << " / wanted: " << c.reason;
  }
  // A later bad level is named by its position.
  std::string error;
  LevelMeta meta;
  meta.levelData = {SmallLevel(), SmallLevel()};
  meta.levelData[1].charText.resize(4);
  EXPECT_FALSE(ParseLevelMeta(SerializeLevelMeta(meta), &error));
  EXPECT_EQ(error.rfind("level 2: ", 0), 0u) << error;
}

}  // namespace
}  // namespace zv::wordsearch
