// The boards of Identical Cards: which boards can be dealt, the deal that puts every used picture
// on exactly two cards, the board list's last board repeating, and the tries of a dealt board
// (turns counted, pairs kept, other cards turned back). No scene.
#include "games/training/identicalcards/rules/card_boards.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/services/random.h"

namespace zv::IdenticalCards {
namespace {

TEST(CardBoards, ABoardNeedsAnEvenCountAndOneMorePictureThanPairs) {
  struct Case {
    BoardSpec board;
    bool dealable;
  };
  const Case cases[] = {{{2, 2, 3}, true},  {{2, 2, 2}, false}, {{3, 3, 9}, false},
                        {{0, 2, 3}, false}, {{5, 6, 16}, true}, {{5, 6, 15}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.board.columns) + "x" + std::to_string(c.board.rows) + "/" +
                 std::to_string(c.board.pictures));
    EXPECT_EQ(IsDealable(c.board), c.dealable);
    Random random(1);
    EXPECT_EQ(DealPictures(c.board, random).empty(), !c.dealable);
  }
}

TEST(CardBoards, TheShippedBoardsGrowAndDealEveryPictureOnExactlyTwoCards) {
  const std::vector<BoardSpec>& boards = Boards();
  ASSERT_FALSE(boards.empty());
  for (size_t b = 0; b < boards.size(); ++b) {
    const BoardSpec& board = boards[b];
    SCOPED_TRACE(b);
    ASSERT_TRUE(IsDealable(board));
    if (b > 0) {
      EXPECT_GT(board.Cards(), boards[b - 1].Cards());
    }
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      Random random(seed);
      const std::vector<int> pictures = DealPictures(board, random);
      ASSERT_EQ(static_cast<int>(pictures.size()), board.Cards());
      std::map<int, int> cardsOf;
      for (const int p : pictures) {
        ASSERT_GE(p, 0);
        ASSERT_LT(p, board.pictures);
        ++cardsOf[p];
      }
      EXPECT_EQ(static_cast<int>(cardsOf.size()), board.Pairs());
      for (const auto& [picture, count] : cardsOf) EXPECT_EQ(count, 2) << picture;
    }
  }
}

TEST(CardBoards, PastTheLastBoardTheLastIsDealtAgain) {
  EXPECT_EQ(BoardIndexFor(0, 6), 0);
  EXPECT_EQ(BoardIndexFor(5, 6), 5);
  EXPECT_EQ(BoardIndexFor(6, 6), 5);
  EXPECT_EQ(BoardIndexFor(40, 6), 5);
  EXPECT_EQ(BoardIndexFor(0, 0), -1);
}

// Cards 0 and 2 show picture 1, cards 1 and 3 picture 2.
CardBoard TwoPairs() { return CardBoard({1, 2, 1, 2}); }

TEST(CardBoards, ATryTurnsTwoCardsAndIgnoresFaceUpOnesAndAThird) {
  CardBoard board = TwoPairs();
  EXPECT_EQ(board.Turn(0), TurnResult::First);
  EXPECT_EQ(board.Turn(0), TurnResult::Ignored);  // the same face-up card costs no move
  EXPECT_EQ(board.Turns(), 1);
  EXPECT_EQ(board.Turn(1), TurnResult::Second);
  EXPECT_EQ(board.Turn(2), TurnResult::Ignored);  // two cards are up
  EXPECT_EQ(board.Turn(-1), TurnResult::Ignored);
  EXPECT_EQ(board.Turn(4), TurnResult::Ignored);
  EXPECT_EQ(board.Turns(), 2);
  EXPECT_FALSE(board.FaceUp(2));
}

TEST(CardBoards, APairStaysUpAndOtherCardsTurnBack) {
  CardBoard board = TwoPairs();
  EXPECT_FALSE(board.Judge());  // nothing to judge
  board.Turn(0);
  board.Turn(1);
  EXPECT_FALSE(board.Judge());
  EXPECT_FALSE(board.FaceUp(0));
  EXPECT_FALSE(board.FaceUp(1));
  EXPECT_EQ(board.Try().first, -1);
  board.Turn(0);
  board.Turn(2);
  EXPECT_TRUE(board.Judge());
  EXPECT_TRUE(board.FaceUp(0));
  EXPECT_TRUE(board.FaceUp(2));
  EXPECT_FALSE(board.Cleared());
  EXPECT_EQ(board.Turn(0), TurnResult::Ignored);  // a kept pair cannot be turned again
  board.Turn(3);
  board.Turn(1);
  EXPECT_TRUE(board.Judge());
  EXPECT_TRUE(board.Cleared());
  EXPECT_EQ(board.Turns(), 6);
}

}  // namespace
}  // namespace zv::IdenticalCards
