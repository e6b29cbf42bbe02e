/*
 * Checks that a service bundle, fake or real, fills the Services pointers and that calls made
 * through them end up where they belong. For the fake bundle that place is the recorders behind
 * Fakes(); for the real one it is settings.db and analytics.jsonl in the data folder, read once
 * the bundle is gone.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/services/fakes.h"
#include "platform/services/sqlite_settings_store.h"
#include "service_test_support.h"

namespace zv {
namespace {

void ExpectComplete(const Services& s) {
  EXPECT_NE(s.settings, nullptr);
  EXPECT_NE(s.audio, nullptr);
  EXPECT_NE(s.haptics, nullptr);
  EXPECT_NE(s.analytics, nullptr);
  EXPECT_NE(s.http, nullptr);
  EXPECT_NE(s.reachability, nullptr);
  EXPECT_NE(s.urlOpener, nullptr);
  EXPECT_NE(s.deviceInfo, nullptr);
  EXPECT_NE(s.random, nullptr);
  EXPECT_NE(s.mainQueue, nullptr);
}

TEST(ServiceBundleTest, FakeBundleIsCompleteSeededAndObservable) {
  auto bundle = MakeFakeServices();
  const Services& s = bundle->Get();
  ExpectComplete(s);
  // Equal first draws show that the fake bundle's generator starts from seed 12345. A draw taken
  // from s.random before this point would shift the sequence and break the match.
  Random expected(12345);
  EXPECT_EQ(s.random->Range(0, 1000000), expected.Range(0, 1000000));

  s.audio->RegisterClip("tap", AudioClip{{0.0f, 0.5f, 0.0f}, 44100});
  s.audio->Play("tap", 0.5f);
  s.haptics->Play(HapticKind::Success);
  s.analytics->LogEvent("opened");
  s.settings->SetInt("x", 1);
  ASSERT_NE(bundle->Fakes().audio, nullptr);
  EXPECT_EQ(bundle->Fakes().audio->plays.size(), 1u);
  EXPECT_EQ(bundle->Fakes().haptics->plays, std::vector<HapticKind>{HapticKind::Success});
  EXPECT_EQ(bundle->Fakes().analytics->entries.size(), 1u);
  EXPECT_EQ(bundle->Fakes().settings->GetInt("x"), 1);
}

TEST(ServiceBundleTest, RealBundleKeepsItsFilesInTheDataFolder) {
  servicetest::TempDir dir;
  // Nothing in the test creates this folder, so the real bundle has to.
  const auto data = dir / "data";
  {
    // The inner scope destroys the bundle before its files are read, so whatever its services
    // write on shutdown is there by then.
    auto bundle = MakeRealServices(data, 7);
    const Services& s = bundle->Get();
    ExpectComplete(s);
    EXPECT_EQ(bundle->Fakes().audio, nullptr);
    EXPECT_EQ(s.audio->GlobalVolume(), 1.0f);
    s.audio->Play("anything");  // NullAudio accepts everything
    s.settings->SetString("player", "Ada");
    s.analytics->LogEvent("started");
    EXPECT_FALSE(s.deviceInfo->OperatingSystem().empty());

    bundle->ReplaceAudio(std::make_unique<RecordingAudio>());
    EXPECT_EQ(bundle->Get().audio->GlobalVolume(), 1.0f);
  }
  EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
  EXPECT_NE(servicetest::ReadFile(data / "analytics.jsonl").find("\"started\""), std::string::npos);
  SqliteSettingsStore reopened(data / "settings.db");
  EXPECT_EQ(reopened.GetString("player"), "Ada");
}

}  // namespace
}  // namespace zv
