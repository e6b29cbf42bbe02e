// Match Up's cards: one-back judging and the two symbol sets (Spatial Match Up's circle places).
// No scene.
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "games/training/matchup/rules/match_up_cards.h"

namespace zv {
namespace {

using namespace MatchUp;

// Both the names and the player's claim decide the verdict. An empty previous name overrides them:
// "Star" against "" is wrong even for "different", although the names differ.
TEST(MatchUpCards, OneBackJudgingComparesTheCardWithTheOneBefore) {
  struct Case {
    const char* current;
    const char* previous;
    bool saidSame;
    bool right;
  };
  // "Circle02" and "Circle20" hold the same digits in swapped order, column 0 row 2 against column
  // 2 row 0, so they must count as different cards.
  const Case cases[] = {
      {"Star", "Star", true, true},   {"Star", "Star", false, false}, {"Star", "Moon", false, true},
      {"Star", "Moon", true, false},  {"Circle02", "Circle02", true, true}, {"Circle02", "Circle20", true, false},
      {"Star", "", true, false},      {"Star", "", false, false},  // the first card is never judged
  };
  for (const Case& c : cases)
    EXPECT_EQ(OneBackAnswerIsRight(c.saidSame, c.current, c.previous), c.right)
        << c.current << " / " << c.previous << (c.saidSame ? " same" : " different");
}

// Judging goes by name, so a name used twice in a set would make two different cards count as a
// match.
TEST(MatchUpCards, EachSetHasUniqueNames) {
  for (const auto& names : {SymbolNames(), CirclePlaceNames()}) {
    EXPECT_GE(names.size(), 6u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  }
  for (const SymbolCard& card : SymbolCards()) EXPECT_STRNE(card.emoji, "");
}

TEST(MatchUpCards, SpatialCardsPutOneCircleOnEachPlaceOfAThreeByThreeGrid) {
  const std::vector<CirclePlace> places = CirclePlaces();
  // Stops the test here on a wrong size, because front() and places[1] below need the elements to
  // exist.
  ASSERT_EQ(places.size(), 9u);
  std::set<std::pair<int, int>> cells;
  for (const CirclePlace& p : places) {
    EXPECT_GE(p.column, 0);
    EXPECT_LT(p.column, kCircleGrid);
    EXPECT_GE(p.row, 0);
    EXPECT_LT(p.row, kCircleGrid);
    EXPECT_EQ(p.name, "Circle" + std::to_string(p.column) + std::to_string(p.row));
    // Pairs collapse when repeated, so nine left at the end means no cell was used twice.
    cells.insert({p.column, p.row});
  }
  EXPECT_EQ(cells.size(), 9u);  // every place once
  EXPECT_EQ(places.front().name, "Circle00");  // top left first, row by row
  // Column 1 of row 0 comes second, so the column advances before the row.
  EXPECT_EQ(places[1].name, "Circle10");
}

}  // namespace
}  // namespace zv
