/*
 * Drives the accessibility switches through a full hub and checks that a switch's store key, its
 * field in the scene's options and its on and off icons agree. The tests loop over one table and
 * launch a hub per row; the settings store outlives Quit, so a row must leave its key deleted or
 * at 0. Whole AccessibilityOptions values are compared, so a switch that also changed a neighbour
 * would fail.
 */
#include "app/hub_keys.h"
#include "hub_fixture.h"

namespace zv::testing {
namespace {

using AccessibilitySwitchesTest = HubFixture;

struct AccessibilityCase {
  const char* key;
  const char* button;
  // Pointer to the field the switch controls, so one loop can set expected.*option for whichever
  // row is running.
  bool AccessibilityOptions::*option;
  size_t index;
};

const AccessibilityCase kCases[] = {
    {keys::kColourBlindMode, "//btnColourBlindMode", &AccessibilityOptions::colourBlind, 0},
    {keys::kLargerText, "//btnLargerText", &AccessibilityOptions::largerText, 1},
    {keys::kReducedMotion, "//btnReducedMotion", &AccessibilityOptions::reducedMotion, 2},
    {keys::kKeyboardPlay, "//btnKeyboardPlay", &AccessibilityOptions::keyboardPlay, 3},
};

TEST_F(AccessibilitySwitchesTest, AllOffOnAFirstLaunchAndNothingWritten) {
  Launch();
  EXPECT_EQ(app.scene.Accessibility(), AccessibilityOptions{});
  for (const AccessibilityCase& c : kCases) EXPECT_FALSE(Store().HasKey(c.key)) << c.key;
}

// Only a stored 1 turns a switch on; other numbers and text leave it off.
TEST_F(AccessibilitySwitchesTest, StoredValuesReachTheSceneAtLaunch) {
  struct Stored {
    int value;
    bool on;
  };
  for (const Stored stored : {Stored{1, true}, Stored{0, false}, Stored{2, false}, Stored{-1, false}}) {
    for (const AccessibilityCase& c : kCases) {
      SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(stored.value));
      Store().SetInt(c.key, stored.value);
      Launch();
      AccessibilityOptions expected;
      expected.*c.option = stored.on;
      EXPECT_EQ(app.scene.Accessibility(), expected);
      EXPECT_EQ(Shown(gm->AccessibilityOnIcons[c.index]), stored.on);
      EXPECT_EQ(Shown(gm->AccessibilityOffIcons[c.index]), !stored.on);
      Quit();
      // Without this a stored 1 would outlast the row, and the next launch would turn on two
      // options where one is expected.
      Store().DeleteKey(c.key);
    }
  }
}

TEST_F(AccessibilitySwitchesTest, EachSwitchFlipsOnlyItsOwnKeyOncePerTap) {
  for (const AccessibilityCase& c : kCases) {
    SCOPED_TRACE(c.key);
    Launch();
    gm->btnSettingsShow();
    app.Seconds(0.5f);
    ASSERT_TRUE(app.Tap("//SettingsPanel/Sheet/btnAccessibility"));
    app.Seconds(0.4f);
    ASSERT_TRUE(Shown(gm->AccessibilityPanel));
    // Taken once the panel is open, so clicks from opening it don't count towards the one expected
    // from the tap.
    const int clicks = Clicks();
    ASSERT_TRUE(app.Tap(c.button));
    EXPECT_EQ(Store().GetInt(c.key), 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    AccessibilityOptions expected;
    expected.*c.option = true;
    EXPECT_EQ(app.scene.Accessibility(), expected) << "the other switches stay off";
    EXPECT_TRUE(Shown(gm->AccessibilityOnIcons[c.index]));
    ASSERT_TRUE(app.Tap(c.button));
    EXPECT_EQ(Store().GetInt(c.key), 0);
    EXPECT_EQ(app.scene.Accessibility(), AccessibilityOptions{});
    ASSERT_TRUE(app.Tap("//btnAccessibilityDone"));
    EXPECT_FALSE(Shown(gm->AccessibilityPanel));
    Quit();
  }
}

}  // namespace
}  // namespace zv::testing
