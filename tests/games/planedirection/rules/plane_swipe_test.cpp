// The judging of Plane Direction: drags classified at the length and diagonal thresholds, swipes
// against the expected direction, and the group templates and their draws with a fixed seed.
#include <gtest/gtest.h>

#include <set>

#include "games/training/planedirection/rules/plane_groups.h"
#include "games/training/planedirection/rules/plane_swipe.h"
#include "platform/services/random.h"

namespace zv::PlaneDirection {
namespace {

TEST(PlaneSwipe, DragsAreClassifiedAtTheThresholds) {
  struct Case {
    Vec2 drag;  // pixels, y up
    std::optional<DraggedDirection> direction;
  };
  using D = DraggedDirection;
  // The length limit is inclusive: {6, -8} measures exactly 10 and counts, {7, 7} measures about
  // 9.9 and does not. Across wins just when it is strictly longer than up or down, so {300, 299}
  // is Right but {8, 8} is Up.
  const Case cases[] = {
      {{9, 0}, std::nullopt},   // shorter than 10 pixels: no swipe
      {{0, -9.99f}, std::nullopt},
      {{7, 7}, std::nullopt},   // 9.9 pixels
      {{0, 0}, std::nullopt},
      {{10, 0}, D::Right},
      {{-10, 0}, D::Left},
      {{0, 10}, D::Up},
      {{0, -10}, D::Down},
      {{6, -8}, D::Down},       // exactly 10 pixels long
      {{8, 8}, D::Up},          // a diagonal counts as vertical
      {{-8, 8}, D::Up},
      {{8, -8}, D::Down},
      {{-8, -8}, D::Down},
      {{300, 299}, D::Right},   // mostly across
      {{-300, 299}, D::Left},
      {{299, -300}, D::Down},
      {{-40, 600}, D::Up},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.drag.x << "," << c.drag.y);
    EXPECT_EQ(GetDragDirection(c.drag), c.direction);
  }
}

TEST(PlaneSwipe, ASwipeIsRightWhenItsNameIsTheExpectedDirection) {
  using D = DraggedDirection;
  EXPECT_TRUE(IsRightSwipe(D::Up, "Up"));
  EXPECT_TRUE(IsRightSwipe(D::Left, "Left"));
  EXPECT_FALSE(IsRightSwipe(D::Up, "Down"));
  EXPECT_FALSE(IsRightSwipe(D::Right, "Left"));
  // The name for no direction matches none of the four, so a swipe can't be right while no answer
  // is expected.
  for (D d : {D::Up, D::Down, D::Right, D::Left}) EXPECT_FALSE(IsRightSwipe(d, kNoDirection));
  // The numeric values are pinned, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(D::Up), 0);
  EXPECT_EQ(static_cast<int>(D::Down), 1);
  EXPECT_EQ(static_cast<int>(D::Right), 2);
  EXPECT_EQ(static_cast<int>(D::Left), 3);
}

TEST(PlaneGroups, EveryTemplateKeepsItsGroupInsideThePlayArea) {
  const std::vector<GroupTemplate>& templates = GroupTemplates();
  ASSERT_GE(templates.size(), 8u);
  std::set<DraggedDirection> directions;
  std::set<std::string> names;
  // Slots are the centres of planes, so half a plane is added on either side to test its edges.
  const float half = kPlaneSize / 2;
  for (const GroupTemplate& t : templates) {
    SCOPED_TRACE(t.name);
    names.insert(t.name);
    directions.insert(t.myDirection);
    ASSERT_GE(t.planes.size(), 4u);
    EXPECT_LE(t.minX, t.maxX);
    EXPECT_LE(t.minY, t.maxY);
    // A plane's place moves linearly with the group's position, so if the four corners of the
    // range fit, all positions between them fit too.
    for (float x : {t.minX, t.maxX})
      for (float y : {t.minY, t.maxY})
        for (Vec2 slot : t.planes) {
          // Slots are given in steps of kSlotSpacing relative to the group's position.
          const Vec2 at{x + slot.x * kSlotSpacing, y + slot.y * kSlotSpacing};
          // The 0.01 slack absorbs float rounding for groups that touch the border exactly.
          EXPECT_GE(at.x - half, -kAreaHalfSize.x - 0.01f);
          EXPECT_LE(at.x + half, kAreaHalfSize.x + 0.01f);
          EXPECT_GE(at.y - half, -kAreaHalfSize.y - 0.01f);
          EXPECT_LE(at.y + half, kAreaHalfSize.y + 0.01f);
        }
  }
  // The set drops duplicates, so equal sizes mean that no two templates share a name.
  EXPECT_EQ(names.size(), templates.size());
  EXPECT_EQ(directions.size(), 4u);
}

TEST(PlaneGroups, DrawsPlaceTheGroupInItsRangeAndTurnTheOthersToOneOfFourHeadings) {
  Random random(7);
  std::set<int> used;
  std::set<float> headings;
  int sameAsAnswer = 0;
  // Many draws are needed for the checks after the loop, which expect each template and heading to
  // turn up at least once. The fixed seed keeps the outcome the same in each run.
  for (int i = 0; i < 3000; ++i) {
    const GroupDraw d = DrawGroup(random);
    const GroupTemplate& t = GroupTemplates()[static_cast<size_t>(d.templateIndex)];
    used.insert(d.templateIndex);
    headings.insert(d.othersHeading);
    // Both ends belong to the range, since a template may have equal minimum and maximum and so a
    // fixed position.
    EXPECT_TRUE(d.position.x >= t.minX && d.position.x <= t.maxX);
    EXPECT_TRUE(d.position.y >= t.minY && d.position.y <= t.maxY);
    // By chance the others may fly the answer's way.
    sameAsAnswer += d.othersHeading == HeadingOf(t.myDirection);
  }
  EXPECT_EQ(used.size(), GroupTemplates().size());
  // Comparing floats exactly works because these headings are whole numbers, which a float holds
  // without rounding.
  EXPECT_EQ(headings, (std::set<float>{-90, 0, 90, 180}));
  EXPECT_GT(sameAsAnswer, 0);
  // The order from draw to heading is pinned too: 0 to 3 give 90, -90, 0 and 180, which is not a
  // rising sequence.
  EXPECT_EQ(HeadingOfDraw(0), 90);
  EXPECT_EQ(HeadingOfDraw(1), -90);
  EXPECT_EQ(HeadingOfDraw(2), 0);
  EXPECT_EQ(HeadingOfDraw(3), 180);
}

}  // namespace
}  // namespace zv::PlaneDirection
