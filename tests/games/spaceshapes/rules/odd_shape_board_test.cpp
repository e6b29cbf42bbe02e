// The boards of Space Shapes: the stage boundaries by levelID, exactly one odd shape on every
// board with the sizes of its stage, distinct places, hard boards from one colour list, and the
// key-sorted shuffle, over many seeded boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "games/training/spaceshapes/rules/odd_shape_board.h"
#include "platform/services/random.h"

namespace zv::SpaceShapes {
namespace {

constexpr std::array<int, 5> kListSizes{8, 8, 8, 8, 8};
const BoardSources kSources{30, 8, kListSizes};

TEST(OddShapeBoard, TheStageFollowsTheAnswersGiven) {
  struct Case {
    int levelID;
    Stage stage;
  };
  for (const Case c : {Case{0, Stage::Easy}, Case{10, Stage::Easy}, Case{11, Stage::Medium}, Case{20, Stage::Medium},
                       Case{21, Stage::Hard}, Case{200, Stage::Hard}}) {
    SCOPED_TRACE(c.levelID);
    EXPECT_EQ(StageOf(c.levelID), c.stage);
    Random random(static_cast<std::uint32_t>(c.levelID));
    EXPECT_EQ(BuildBoard(random, c.levelID, kSources).stage, c.stage);
  }
}

TEST(OddShapeBoard, EveryBoardHasExactlyOneOddShapeAndTheSizesOfItsStage) {
  struct Case {
    int levelID;
    int fewest, most;  // shapes on the board, the odd one included
    size_t groups;     // pictures on the board other than the odd one's
  };
  const Case cases[] = {{0, 11, 20, 1}, {15, 11, 19, 2}, {25, 11, 20, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelID);
    Random random(1234);
    std::set<size_t> sizes;
    for (int n = 0; n < 400; ++n) {
      const Board board = BuildBoard(random, c.levelID, kSources);
      const size_t count = board.shapes.size();
      sizes.insert(count);
      ASSERT_GE(count, static_cast<size_t>(c.fewest));
      ASSERT_LE(count, static_cast<size_t>(c.most));
      ASSERT_GE(board.odd, 0);
      ASSERT_LT(board.odd, static_cast<int>(count));
      std::map<int, int> perPicture;
      std::set<int> places;
      for (const PlacedShape& s : board.shapes) {
        ++perPicture[s.picture];
        places.insert(s.place);
        ASSERT_GE(s.place, 0);
        ASSERT_LT(s.place, kSources.places);
      }
      EXPECT_EQ(places.size(), count) << "two shapes on one place";
      EXPECT_EQ(perPicture[board.shapes[static_cast<size_t>(board.odd)].picture], 1) << "the odd shape is alone";
      ASSERT_EQ(perPicture.size(), c.groups + 1);
      for (const auto& [picture, shapes] : perPicture) {
        if (picture != board.shapes[static_cast<size_t>(board.odd)].picture) {
          EXPECT_GE(shapes, 5);
        }
      }
      EXPECT_EQ(board.colourList >= 0, c.levelID > kLastMediumLevel);
    }
    // Every size of the stage turns up.
    EXPECT_EQ(*sizes.begin(), static_cast<size_t>(c.fewest));
    EXPECT_EQ(*sizes.rbegin(), static_cast<size_t>(c.most));
  }
}

TEST(OddShapeBoard, HardBoardsUseEveryColourListAndStayInsideIt) {
  const std::array<int, 5> sizes{2, 3, 4, 5, 6};
  Random random(99);
  std::set<int> lists;
  for (int n = 0; n < 300; ++n) {
    const Board board = BuildBoard(random, 21, {20, 3, sizes});
    ASSERT_GE(board.colourList, 0);
    ASSERT_LT(board.colourList, 5);
    lists.insert(board.colourList);
    for (const PlacedShape& s : board.shapes) ASSERT_LT(s.picture, sizes[static_cast<size_t>(board.colourList)]);
    // Twenty places are enough for the largest board.
    for (const PlacedShape& s : board.shapes) ASSERT_LT(s.place, 20);
  }
  EXPECT_EQ(lists.size(), 5u);
}

TEST(OddShapeBoard, TheShuffleIsAPermutationThatFollowsTheSeed) {
  Random a(5), b(5);
  const std::vector<int> order = ShuffledOrder(a, 30);
  EXPECT_EQ(order, ShuffledOrder(b, 30));
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 30; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
  EXPECT_TRUE(ShuffledOrder(a, 0).empty());
}

}  // namespace
}  // namespace zv::SpaceShapes
