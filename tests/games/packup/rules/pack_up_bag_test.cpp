// Pack Up's rules: which pocket folds onto the camera over a table of bags, where the camera may
// go, and the deals (seeded): the count of filled pockets, one item per filled pocket name on a
// two-panel bag, and a right move in every bag.
#include <gtest/gtest.h>

#include <set>

#include "games/training/packup/rules/pack_up_bag.h"
#include "platform/services/random.h"

namespace zv::PackUp {
namespace {

// Builds a bag from one row per panel and one entry per pocket, where 0 is an empty pocket. At
// least one row is needed, because the pocket count is read from the first.
Bag Fixture(std::vector<std::vector<int>> pictures) {
  Bag bag;
  // The shape has to be taken before the move below empties the parameter.
  bag.shape = {static_cast<int>(pictures.size()), static_cast<int>(pictures[0].size())};
  bag.pictures = std::move(pictures);
  return bag;
}

TEST(PackUpBag, TheCameraIsJudgedOnThePocketThatFoldsOntoIt) {
  struct Case {
    const char* what;
    Bag bag;
    int panel, name;
    bool placeable, right;
  };
  // Panels and pockets count from 0 here, but the panels in the descriptions count from 1. In {{0,
  // 3, 0}, {0, 0, 2}} a camera at panel 0, pocket 2 meets the 2 on panel 1 and is wrong, while
  // pocket 0 meets a 0 and is right. With three panels, a camera on the last one is judged by the
  // first panel: the 6 in the middle of {{0, 0}, {6, 1}, {0, 2}} does not matter.
  const Case cases[] = {
      {"two panels, both pockets empty", Fixture({{0, 3, 0}, {0, 0, 2}}), 0, 0, true, true},
      {"two panels, the other side full", Fixture({{0, 3, 0}, {0, 0, 2}}), 0, 2, true, false},
      {"two panels, from the folding side", Fixture({{0, 3, 0}, {0, 0, 2}}), 1, 1, true, false},
      {"two panels, folding side onto empty", Fixture({{0, 3, 0}, {0, 0, 2}}), 1, 0, true, true},
      {"a full pocket takes no camera", Fixture({{0, 3, 0}, {0, 0, 2}}), 0, 1, false, false},
      {"three panels: 2 meets 1 first, though 3 is full", Fixture({{0, 0}, {0, 1}, {4, 0}}), 1, 0, true, true},
      {"three panels: 2 meets a full 1", Fixture({{5, 0}, {0, 1}, {0, 0}}), 1, 0, true, false},
      {"three panels: 1 meets 2", Fixture({{0, 0}, {0, 1}, {4, 0}}), 0, 1, true, false},
      {"three panels: 3 lands on 1's pocket", Fixture({{0, 0}, {6, 1}, {0, 2}}), 2, 0, true, true},
      {"three panels: 3 lands on a full pocket of 1", Fixture({{3, 0}, {0, 1}, {0, 2}}), 2, 0, true, false},
      {"outside the bag", Fixture({{0, 0}, {0, 0}}), 2, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CanPlaceCamera(c.bag, c.panel, c.name), c.placeable);
    // A fold is judged just where the camera may go, so the right column means nothing in rows
    // that are not placeable.
    if (c.placeable) {
      EXPECT_EQ(FoldIsRight(c.bag, c.panel, c.name), c.right);
    }
  }
  // Both empty pockets face a full one here. The third pocket added in the next line is empty on
  // both panels, which gives the right move.
  EXPECT_FALSE(HasRightMove(Fixture({{0, 1}, {2, 0}})));
  EXPECT_TRUE(HasRightMove(Fixture({{0, 1, 0}, {2, 0, 0}})));
}

TEST(PackUpBag, DealsFillSomeButNotAllPocketNamesAndAlwaysLeaveARightMove) {
  for (const BagShape shape : {BagShape{2, 6}, BagShape{3, 6}, BagShape{2, 2}}) {
    SCOPED_TRACE(shape.panels * 10 + shape.pockets);
    // A fresh generator with a fixed seed per shape makes the deals repeat from run to run.
    Random random(7);
    std::set<int> counts;
    int onFirstPanel = 0, items = 0;
    for (int deal = 0; deal < 400; ++deal) {
      const Bag bag = DealBag(shape, random, 8);
      ASSERT_EQ(bag.pictures.size(), static_cast<size_t>(shape.panels));
      ASSERT_GE(bag.filled, 1);
      // At least one pocket name stays empty on all panels, and a camera there meets an empty
      // pocket. A two-pocket bag therefore always has exactly one filled name.
      ASSERT_LT(bag.filled, shape.pockets);
      counts.insert(bag.filled);
      ASSERT_TRUE(HasRightMove(bag));
      int namesWithItems = 0;
      for (int name = 0; name < shape.pockets; ++name) {
        int here = 0;
        for (int panel = 0; panel < shape.panels; ++panel) {
          const int picture = bag.PictureAt(panel, name);
          ASSERT_GE(picture, 0);
          ASSERT_LT(picture, 8);
          here += picture != kEmpty;
        }
        // A name counts once however many panels hold an item there, so on three panels the items
        // may outnumber bag.filled.
        namesWithItems += here > 0;
        if (shape.panels == 2) {
          ASSERT_LE(here, 1);
        }
        if (shape.panels == 2 && here) {
          ++items;
          onFirstPanel += !bag.Empty(0, name);
        }
      }
      ASSERT_EQ(namesWithItems, bag.filled);
    }
    // The bounds asserted above leave just L - 1 possible counts, so a set of that size must hold
    // them all.
    EXPECT_EQ(counts.size(), static_cast<size_t>(shape.pockets - 1));  // every n from 1 to L - 1 occurs
    if (shape.panels == 2 && shape.pockets == 6) {
      // One item in five lies on the first panel.
      EXPECT_GT(onFirstPanel * 100 / items, 12);
      // The division drops the fraction, so whole percentages from 13 to 27 pass around the
      // expected 20.
      EXPECT_LT(onFirstPanel * 100 / items, 28);
    }
  }
}

}  // namespace
}  // namespace zv::PackUp
