/*
 * Checks what a hub writes to the settings store and applies when it starts, on a first launch and
 * on later ones over the same store. HubKeys takes a snapshot of the store, and Quit followed by
 * Launch stands for restarting the app. Snapshots are compared whole, so a listed key written
 * unexpectedly fails just as a missing one does. The last test follows named events into the
 * recording analytics.
 */
#include <limits>
#include <map>
#include <variant>

#include "app/hub_keys.h"
#include "hub_fixture.h"

namespace zv::testing {
namespace {

using Value = std::variant<int, std::string>;

// The hub's keys and what a store holds for each (absent keys are left out).
std::map<std::string, Value> HubKeys(const ISettingsStore& store) {
  std::map<std::string, Value> out;
  // These two settings are read as text and the rest as numbers; the variant keeps the types apart
  // when maps are compared.
  for (const char* key : {keys::kPauseSoundSetting, keys::kPauseVibrationSetting})
    if (store.HasKey(key)) out[key] = store.GetString(key);
  for (const char* key : {keys::kShowReviewGameLaunch, keys::kFTL, keys::kCLanguage, keys::kFT, keys::kSelectedAgePage,
                          keys::kGender, keys::kMemoryImprove, keys::kFocusImprove, keys::kMathsImprove,
                          keys::kSpeedImprove, keys::kRatePopClicked, keys::kFitnessTest})
    if (store.HasKey(key)) out[key] = store.GetInt(key);
  return out;
}

using LaunchTest = HubFixture;

TEST_F(LaunchTest, FirstLaunchWritesTheDefaultsAndLaterLaunchesOnlyCount) {
  Launch();
  // Keys left out, such as the gender and the improvement goals, must still be absent after a
  // first launch.
  const std::map<std::string, Value> first = {
      {keys::kPauseSoundSetting, "True"}, {keys::kPauseVibrationSetting, "True"}, {keys::kShowReviewGameLaunch, 1},
      {keys::kCLanguage, 1},              {keys::kFTL, 5},                        {keys::kSelectedAgePage, 9},
      {keys::kFT, 5},
  };
  EXPECT_EQ(HubKeys(Store()), first);
  EXPECT_EQ(app.scene.Time().targetFrameRate, 60);
  EXPECT_EQ(GameManager::Instance.Get(), gm);

  // The user's own choices survive the next launches.
  Store().SetInt(keys::kCLanguage, 2);
  Store().SetInt(keys::kSelectedAgePage, 4);
  Store().SetString(keys::kPauseSoundSetting, "False");
  // Taken after the edits, so only the launch counter has to be advanced below, to 2 and then 3.
  std::map<std::string, Value> expected = HubKeys(Store());
  for (int launch = 2; launch <= 3; ++launch) {
    Quit();
    EXPECT_FALSE(GameManager::Instance);
    Launch();
    expected[keys::kShowReviewGameLaunch] = launch;
    EXPECT_EQ(HubKeys(Store()), expected) << "launch " << launch;
  }
  EXPECT_EQ(TextOf("Canvas/SettingsPanel/Sheet/Title"), "Ajustes") << "the stored language is applied at start";
  EXPECT_EQ(app.Fakes().audio->GlobalVolume(), 0.0f) << "the stored sound switch is applied at start";
}

TEST_F(LaunchTest, ALaunchCounterAtItsLimitStaysThere) {
  // Adding 1 to the largest int would overflow, which is undefined for a signed type, so the
  // counter has to stop here.
  Store().SetInt(keys::kShowReviewGameLaunch, std::numeric_limits<int>::max());
  Launch();
  EXPECT_EQ(Store().GetInt(keys::kShowReviewGameLaunch), std::numeric_limits<int>::max());
}

TEST_F(LaunchTest, StartShowsTheStoredAgePageFirst) {
  // A first launch stores this 5 together with page 9; having it in place already lets the stored
  // page 3 survive.
  Store().SetInt(keys::kFT, 5);
  Store().SetInt(keys::kSelectedAgePage, 3);
  Launch();
  gm->btnAgeGender();  // open the picker
  app.Frames(2);
  EXPECT_EQ(gm->AgeScroller->CurrentPage(), 3);
}

TEST_F(LaunchTest, NamedEventsReachAnalyticsOnlyOnceItIsInitialised) {
  Launch();
  RecordingAnalytics& analytics = *app.Fakes().analytics;
  gm->LogEvent(ProgressionStatus::Start, "SomeGame_Started");
  gm->LogEvent("btnShare");
  analytics.Initialize();
  gm->LogEvent(ProgressionStatus::Complete, "SomeGame_Completed");

  // Progression entries are expected even from before Initialize, while the Event entry appears
  // only for the call after it, so SomeGame_Completed is recorded twice. The one-argument form
  // adds _clicked and carries the Undefined status.
  const std::vector<AnalyticsEntry> expected = {
      {AnalyticsKind::Progression, ProgressionStatus::Start, "SomeGame_Started"},
      {AnalyticsKind::Progression, ProgressionStatus::Undefined, "btnShare_clicked"},
      {AnalyticsKind::Progression, ProgressionStatus::Complete, "SomeGame_Completed"},
      {AnalyticsKind::Event, ProgressionStatus::Undefined, "SomeGame_Completed"},
  };
  EXPECT_EQ(analytics.entries, expected);
}

}  // namespace
}  // namespace zv::testing
