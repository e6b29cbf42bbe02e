/*
 * Checks the rumble patterns, the two-pulse sequencer and the SDL haptics player, the last of
 * these against virtual controllers instead of hardware. The pattern and sequencer tests pass
 * times in as plain numbers, and the player tests read a fake clock kept by the fixture, so
 * nothing has to sleep. SDL's queued events are handed to the player by hand after a pad is
 * attached or detached. Rumble calls made by SDL land in a vector inside the fake pad, which the
 * tests then read.
 */
#include "frontend/audio/sdl_haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

const HapticKind kAllKinds[] = {HapticKind::Selection, HapticKind::Success, HapticKind::Light,
                                HapticKind::Medium, HapticKind::Heavy};

// All three fields must grow strictly, so a pulse that ties in one of them does not count as
// stronger.
bool Stronger(const RumblePulse& a, const RumblePulse& b) {
  return a.lowFrequency > b.lowFrequency && a.highFrequency > b.highFrequency &&
         a.durationMs > b.durationMs;
}

TEST(RumblePatternTest, StrengthsGrowFromSelectionToHeavy) {
  const HapticKind ladder[] = {HapticKind::Selection, HapticKind::Light, HapticKind::Medium,
                               HapticKind::Heavy};
  for (std::size_t i = 1; i < std::size(ladder); ++i) {
    EXPECT_TRUE(Stronger(RumblePatternFor(ladder[i]).first, RumblePatternFor(ladder[i - 1]).first))
        << "step " << i;
  }
  for (HapticKind kind : kAllKinds) {
    const RumblePattern pattern = RumblePatternFor(kind);
    EXPECT_GT(pattern.first.durationMs, 0u);
    EXPECT_LE(pattern.first.durationMs, 100u) << "feedback stays short";
    if (kind != HapticKind::Selection) {
      EXPECT_LT(RumblePatternFor(HapticKind::Selection).first.durationMs, pattern.first.durationMs);
    }
    // Both sides are booleans: a second pulse of nonzero length must exist for Success and for no
    // other kind.
    EXPECT_EQ(pattern.second.durationMs > 0, kind == HapticKind::Success);
  }
  // The delay counts from the start of the first pulse, as the sequencer test shows, so it must
  // exceed that pulse's length to leave a gap.
  const RumblePattern success = RumblePatternFor(HapticKind::Success);
  EXPECT_GT(success.secondDelayMs, success.first.durationMs) << "two pulses, felt apart";
}

TEST(RumbleSequencerTest, SendsTheSecondPulseWhenDueAndANewPlayReplacesIt) {
  RumbleSequencer sequencer;
  const RumblePattern success = RumblePatternFor(HapticKind::Success);
  EXPECT_EQ(sequencer.Start(HapticKind::Success, 1000).durationMs, success.first.durationMs);
  // One millisecond early gives nothing and the exact due time gives the pulse, so the due check
  // includes its boundary.
  EXPECT_FALSE(sequencer.Poll(1000 + success.secondDelayMs - 1));
  const auto second = sequencer.Poll(1000 + success.secondDelayMs);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->highFrequency, success.second.highFrequency);
  EXPECT_FALSE(sequencer.Poll(5000)) << "sent once";

  sequencer.Start(HapticKind::Success, 2000);
  // Light has no second pulse, so starting it must also drop the one Success left waiting;
  // otherwise a stale pulse would come out at 9000.
  EXPECT_EQ(sequencer.Start(HapticKind::Light, 2010).durationMs,
            RumblePatternFor(HapticKind::Light).first.durationMs);
  EXPECT_FALSE(sequencer.HasPending());
  EXPECT_FALSE(sequencer.Poll(9000));
}

// A virtual game controller whose rumble calls are recorded.
struct FakePad {
  std::vector<RumblePulse> rumbles;  // durations are not passed to the device

  // SDL calls this through a plain function pointer, so it is static and finds its pad through the
  // userdata set in Attach. Zero reports success.
  static int Rumble(void* self, Uint16 low, Uint16 high) {
    static_cast<FakePad*>(self)->rumbles.push_back({low, high, 0});
    return 0;
  }

  // Returns SDL's device index, or a negative number on failure. SDL keeps a pointer to this
  // object, so the pad must stay in place while the device is attached.
  int Attach(bool canRumble) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = canRumble ? "rumble pad" : "plain pad";
    desc.userdata = this;
    // A null callback is how SDL is told that this device cannot rumble.
    desc.Rumble = canRumble ? &FakePad::Rumble : nullptr;
    return SDL_JoystickAttachVirtualEx(&desc);
  }
};

class SdlHapticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // The player might open the real pad instead of the fake one, and the recorded calls would
    // then prove nothing.
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real controller is connected";
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  void Pump(SdlHaptics& haptics) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) haptics.HandleEvent(event);
  }

  // Milliseconds, read through the lambda given to the player; a test moves time on by adding to
  // it.
  std::uint64_t now = 1000;
};

TEST_F(SdlHapticsTest, WithoutARumbleDevicePlayDoesNothing) {
  FakePad plain;
  SdlHaptics haptics([this] { return now; });
  EXPECT_FALSE(haptics.HasRumbleDevice());
  ASSERT_GE(plain.Attach(false), 0) << SDL_GetError();
  Pump(haptics);
  EXPECT_FALSE(haptics.HasRumbleDevice()) << "a controller without motors is ignored";
  for (HapticKind kind : kAllKinds) haptics.Play(kind);
  haptics.Update();
  EXPECT_TRUE(plain.rumbles.empty());
}

TEST_F(SdlHapticsTest, RumblesTheControllerThatArrivesAndStopsWhenItLeaves) {
  FakePad pad;
  SdlHaptics haptics([this] { return now; });
  const int index = pad.Attach(true);
  ASSERT_GE(index, 0) << SDL_GetError();
  Pump(haptics);
  ASSERT_TRUE(haptics.HasRumbleDevice());

  haptics.Play(HapticKind::Heavy);
  ASSERT_EQ(pad.rumbles.size(), 1u);
  EXPECT_EQ(pad.rumbles[0].lowFrequency, RumblePatternFor(HapticKind::Heavy).first.lowFrequency);
  EXPECT_EQ(pad.rumbles[0].highFrequency, RumblePatternFor(HapticKind::Heavy).first.highFrequency);

  const RumblePattern success = RumblePatternFor(HapticKind::Success);
  pad.rumbles.clear();
  haptics.Play(HapticKind::Success);
  // The clock has not moved since Play, so the second pulse is not due yet.
  haptics.Update();
  EXPECT_EQ(pad.rumbles.size(), 1u) << "the second pulse waits";
  now += success.secondDelayMs;
  haptics.Update();
  ASSERT_EQ(pad.rumbles.size(), 2u);
  EXPECT_EQ(pad.rumbles[1].highFrequency, success.second.highFrequency);

  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  Pump(haptics);
  EXPECT_FALSE(haptics.HasRumbleDevice());
  // Cleared after the detach, so a rumble call made while the pad was being closed is not counted
  // against Play.
  pad.rumbles.clear();
  haptics.Play(HapticKind::Medium);
  EXPECT_TRUE(pad.rumbles.empty());
}

TEST_F(SdlHapticsTest, PicksUpAControllerConnectedBeforeItStarts) {
  FakePad pad;
  ASSERT_GE(pad.Attach(true), 0) << SDL_GetError();
  // No Pump here: the event for this pad is still queued, so the constructor has to find the
  // connected pad by itself.
  SdlHaptics haptics([this] { return now; });
  EXPECT_TRUE(haptics.HasRumbleDevice());
  haptics.Play(HapticKind::Selection);
  EXPECT_EQ(pad.rumbles.size(), 1u);
}

}  // namespace
}  // namespace zv
