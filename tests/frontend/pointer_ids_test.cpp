/*
 * Checks how the touch system's finger ids are mapped to small pointer ids, lowest free one first,
 * with id 0 shared between the mouse and a finger.
 */
#include "frontend/pointer_ids.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(PointerIds, FirstFingerIsPointerZeroAndIdsAreReused) {
  PointerIds ids;
  EXPECT_EQ(ids.PressFinger(1001), 0);
  EXPECT_EQ(ids.PressFinger(1002), 1);
  EXPECT_EQ(ids.PressFinger(1001), 0);  // a repeated press keeps its id
  EXPECT_EQ(ids.ReleaseFinger(1001), 0);
  EXPECT_FALSE(ids.FingerId(1001));
  EXPECT_EQ(ids.FingerId(1002), 1);
  EXPECT_EQ(ids.PressFinger(1003), 0);  // the smallest free id
  EXPECT_FALSE(ids.ReleaseFinger(4242));
}

TEST(PointerIds, MouseAndFingersShareZeroWithoutClashing) {
  PointerIds ids;
  ids.SetMouseHeld(true);
  EXPECT_EQ(ids.PressFinger(7), 1);
  ids.SetMouseHeld(false);
  EXPECT_TRUE(ids.MouseFree());
  // Finger 7 keeps id 1, so the freed 0 goes to finger 8, which in turn blocks the mouse.
  EXPECT_EQ(ids.PressFinger(8), 0);
  EXPECT_FALSE(ids.MouseFree());
}

}  // namespace
}  // namespace zv
