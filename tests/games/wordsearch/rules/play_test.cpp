// A level in play: bank words use up the selection's colour, bonus words come off their list,
// nothing matches once the level is complete, hints with nothing to show, and the completed mark
// of the next-level step never going down.
#include <gtest/gtest.h>

#include "games/wordsearch/rules/word_search_play.h"
#include "games/wordsearch/rules/word_search_progress.h"

namespace zv::wordsearch {
namespace {

LevelRecord Level() {
  LevelRecord r;
  r.column = r.rows = 3;
  r.words = {"CAT", "DOG"};
  r.color = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  r.wordNotInMatchList = {"AT", "GO"};
  r.charText.assign(9, "X");
  r.wordForHint = {{.name = "DOG", .xVal = 1}, {.name = "CAT", .xVal = 2}};
  return r;
}

TEST(WordSearchPlay, ABankWordUsesUpItsColourAndTheLastOneCompletes) {
  LevelPlay play(Level());
  Match m = play.Compare(" CAT ", 1);
  EXPECT_EQ(m.kind, Match::Kind::BankWord);
  EXPECT_EQ(m.word, "CAT");
  EXPECT_EQ(m.colour, (Rgba{0, 1, 0, 1}));
  EXPECT_EQ(play.UnfoundWords(), (std::vector<std::string>{"DOG"}));
  EXPECT_EQ(play.Palette(), (std::vector<Rgba>{{1, 0, 0, 1}}));
  EXPECT_EQ(play.Compare("CAT", 0).kind, Match::Kind::None);  // found once only
  EXPECT_EQ(play.Compare("TAC", 0).kind, Match::Kind::None);
  EXPECT_FALSE(play.Complete());
  EXPECT_EQ(play.Compare("DOG", 0).kind, Match::Kind::BankWord);
  EXPECT_TRUE(play.Complete());
  EXPECT_TRUE(play.Palette().empty());
  // Complete, with the palette used up: nothing matches, nothing is read.
  EXPECT_EQ(play.Compare("GO", 0).kind, Match::Kind::None);
  EXPECT_EQ(play.Compare("GO", -1).kind, Match::Kind::None);
}

TEST(WordSearchPlay, BonusWordsCountOnceAndNotAgainWhenFoundBefore) {
  LevelPlay play(Level());
  EXPECT_EQ(play.Compare("GO", 0).kind, Match::Kind::BonusWord);
  EXPECT_EQ(play.Compare("GO", 0).kind, Match::Kind::None);
  EXPECT_EQ(play.Palette().size(), 2u);  // a bonus word uses no colour
  EXPECT_EQ(play.Compare("AT", 5).kind, Match::Kind::None);  // a colour outside the palette
  LevelPlay again(Level(), {"AT"});
  EXPECT_EQ(again.BonusWords(), (std::vector<std::string>{"GO"}));
}

TEST(WordSearchPlay, AHintShowsARecordOnceAndNothingWhenNoneIsLeft) {
  LevelPlay play(Level());
  const std::optional<HintRecord> cat = play.TakeHint(0);
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->name, "CAT");
  EXPECT_EQ(cat->xVal, 2);
  EXPECT_FALSE(play.TakeHint(0));  // CAT's record is used
  EXPECT_FALSE(play.TakeHint(2));  // no such unfound word
  play.Compare("CAT", 0);
  play.Compare("DOG", 0);
  EXPECT_FALSE(play.TakeHint(0));  // no unfound word left
  EXPECT_EQ(play.UnusedHints().size(), 1u);
}

TEST(WordSearchProgress, TheCompletedMarkNeverGoesDown) {
  const struct {
    int finished, count, mark;
    NextLevelStep expected;
  } cases[] = {
      {0, 10, 0, {1, 1, true, false}},
      {4, 10, 4, {5, 5, true, false}},
      {5, 10, 5, {6, 6, true, true}},      // level 6 finished: the rating prompt
      {1, 10, 7, {2, 7, true, false}},     // an earlier level again keeps the mark
      {9, 10, 9, {9, 9, false, false}},    // the last level
      {11, 12, 11, {11, 11, false, true}},
  };
  for (const auto& c : cases) {
    const NextLevelStep s = NextLevelAfter(c.finished, c.count, c.mark);
    EXPECT_EQ(s.level, c.expected.level) << c.finished;
    EXPECT_EQ(s.completedMark, c.expected.completedMark) << c.finished;
    EXPECT_EQ(s.hasNext, c.expected.hasNext) << c.finished;
    EXPECT_EQ(s.askForRating, c.expected.askForRating) << c.finished;
  }
}

}  // namespace
}  // namespace zv::wordsearch
