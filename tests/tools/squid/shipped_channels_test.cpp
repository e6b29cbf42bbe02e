// The shipped Squid channels: read as the game reads them, each proved passable by a needle path
// the game's own sweep accepts, narrowing and winding more in order; the generator remakes them.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "games/squid/rules/channel_file.h"
#include "games/squid/rules/needle_attempt.h"
#include "games/squid/rules/passability.h"
#include "squid/channel_generator.h"

namespace zv::squid {
namespace {

std::string Shipped() {
  std::ifstream in(std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/Squid.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Channel> ShippedChannels() {
  std::string error;
  auto channels = ParseChannelFile(Shipped(), &error);
  EXPECT_TRUE(channels) << error;
  return channels ? *channels : std::vector<Channel>{};
}

TEST(SquidShippedChannels, EveryChannelIsPassableByTheGamesOwnSweep) {
  const std::vector<Channel> channels = ShippedChannels();
  ASSERT_GE(channels.size(), 60u);
  for (const Channel& channel : channels) {
    SCOPED_TRACE("channel " + std::to_string(channel.no));
    const std::vector<Vec2> path = FindNeedlePath(channel);
    ASSERT_GE(path.size(), 2u);
    NeedleAttempt attempt(channel);
    ASSERT_TRUE(attempt.BeginDrag());
    Contact last = Contact::None;
    for (size_t i = 1; i < path.size() && last == Contact::None; ++i) last = attempt.MoveTip(path[i]).contact;
    EXPECT_EQ(last, Contact::Goal);
  }
}

TEST(SquidShippedChannels, NarrowAndWindMoreInOrder) {
  const std::vector<Channel> channels = ShippedChannels();
  ASSERT_GE(channels.size(), 60u);
  for (size_t i = 1; i < channels.size(); ++i) EXPECT_LT(channels[i].width, channels[i - 1].width) << i + 1;
  // Winding by blocks of ten levels, each block more than the one before.
  float previous = -1;
  for (size_t block = 0; block + 10 <= channels.size(); block += 10) {
    float winding = 0;
    for (size_t i = block; i < block + 10; ++i) winding += Winding(channels[i]);
    EXPECT_GT(winding, previous) << "levels " << block + 1 << "-" << block + 10;
    previous = winding;
  }
}

TEST(SquidShippedChannels, TheGeneratorRemakesTheShippedFile) {
  EXPECT_EQ(SerializeChannelFile(GenerateChannels(kShippedChannelCount, kShippedSeed)), Shipped());
}

}  // namespace
}  // namespace zv::squid
