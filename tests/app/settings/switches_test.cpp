/*
 * Tests the sound and vibration switches and the slide of the settings panel. The switch tests
 * take a table of stored texts through launch, look, tap and a second look, where a look covers
 * both icon sets and the effect itself: the global volume or the haptics played. The panel tests
 * step frames to catch the sheet part-way, and rely on the hide being a delayed action that pauses
 * with scaled time and is dropped on reopening.
 */
#include "app/hub_keys.h"
#include "hub_fixture.h"

namespace zv::testing {
namespace {

using SwitchesTest = HubFixture;

struct SwitchCase {
  const char* stored;  // value before the tap
  bool onBefore;
  // Text expected in the store after one tap; comparing it with "True" gives the look expected
  // then.
  const char* afterTap;
};

// "False" turns on; anything else, the empty string too, turns (or stays) off.
const SwitchCase kSwitchCases[] = {{"True", true, "False"}, {"False", false, "True"}, {"", false, "False"}};

TEST_F(SwitchesTest, SoundSwitchSetsVolumeAndBothIconSets) {
  for (const SwitchCase& c : kSwitchCases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    // Stored before Launch because start-up applies it: the first look checks that, the second
    // checks the tap. An empty text looks off, and the tap writes "False", so it stays off.
    Store().SetString(keys::kPauseSoundSetting, c.stored);
    Launch();
    auto expectLook = [&](bool on) {
      EXPECT_EQ(app.Fakes().audio->GlobalVolume(), on ? 1.0f : 0.0f);
      EXPECT_EQ(Shown(gm->SoundOnIcon), on);
      EXPECT_EQ(Shown(gm->SoundOnIconMain), on);
      EXPECT_EQ(Shown(gm->SoundOffIcon), !on);
      EXPECT_EQ(Shown(gm->SoundOffIconMain), !on);
    };
    expectLook(c.onBefore);

    gm->btnSettingsShow();
    app.Seconds(0.5f);
    const int clicks = Clicks();
    ASSERT_TRUE(app.Tap("//btnSound"));
    EXPECT_EQ(Store().GetString(keys::kPauseSoundSetting), c.afterTap);
    EXPECT_EQ(Clicks(), clicks + 1);
    expectLook(std::string(c.afterTap) == "True");
    Quit();
  }
}

TEST_F(SwitchesTest, VibrationSwitchSetsIconsAndGatesHaptics) {
  for (const SwitchCase& c : kSwitchCases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    Store().SetString(keys::kPauseVibrationSetting, c.stored);
    Launch();
    auto expectLook = [&](bool on) {
      EXPECT_EQ(Shown(gm->VibrationOnIcon), on);
      EXPECT_EQ(Shown(gm->VibrationOnIconMain), on);
      EXPECT_EQ(Shown(gm->VibrationOffIcon), !on);
      EXPECT_EQ(Shown(gm->VibrationOffIconMain), !on);
      std::vector<HapticKind>& plays = app.Fakes().haptics->plays;
      // Drops plays recorded by the earlier look, which the second one would otherwise count
      // again.
      plays.clear();
      gm->LightVibration();
      gm->HeavyVibration();
      // LightVibration is expected to play Medium and HeavyVibration Heavy, in call order; with
      // the switch off, neither is played.
      const std::vector<HapticKind> expected =
          on ? std::vector<HapticKind>{HapticKind::Medium, HapticKind::Heavy} : std::vector<HapticKind>{};
      EXPECT_EQ(plays, expected);
    };
    expectLook(c.onBefore);

    gm->btnSettingsShow();
    app.Seconds(0.5f);
    ASSERT_TRUE(app.Tap("//btnVibration"));
    EXPECT_EQ(Store().GetString(keys::kPauseVibrationSetting), c.afterTap);
    expectLook(std::string(c.afterTap) == "True");
    Quit();
  }
}

TEST_F(SwitchesTest, SettingsPanelSlidesInAndHidesAQuarterSecondAfterClosingOnScaledTime) {
  Launch();
  GameObject* sheet = gm->SettingsPanel->FindChild("Sheet");
  gm->btnSettingsShow();
  EXPECT_TRUE(Shown(gm->SettingsPanel));
  EXPECT_FLOAT_EQ(sheet->Rect()->AnchoredPosition().x, 1080) << "starts off-screen to the right";
  app.Seconds(0.3f);
  EXPECT_FLOAT_EQ(sheet->Rect()->AnchoredPosition().x, 0);

  ASSERT_TRUE(app.Tap("//btnSettingsHide"));
  app.scene.SetTimeScale(0);
  app.Seconds(2);
  EXPECT_TRUE(Shown(gm->SettingsPanel)) << "the hide waits while time is paused";
  app.scene.SetTimeScale(1);
  // At 60 frames a second, 12 frames are 0.2 s, before the quarter-second hide, and 4 more make
  // 0.27 s, just after it.
  app.Frames(12);
  EXPECT_TRUE(Shown(gm->SettingsPanel));
  EXPECT_GT(sheet->Rect()->AnchoredPosition().x, 200) << "sliding out";
  app.Frames(4);
  EXPECT_FALSE(Shown(gm->SettingsPanel));
}

TEST_F(SwitchesTest, ReopeningDuringTheSlideOutKeepsThePanel) {
  Launch();
  gm->btnSettingsShow();
  app.Seconds(0.5f);
  gm->btnSettingsHide();
  // Reopens about 0.08 s into the slide-out, with the hide still pending; the full second that
  // follows would let a hide that was not dropped take effect.
  app.Frames(5);
  gm->btnSettingsShow();
  app.Seconds(1);
  EXPECT_TRUE(Shown(gm->SettingsPanel));
  EXPECT_FLOAT_EQ(gm->SettingsPanel->FindChild("Sheet")->Rect()->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace zv::testing
