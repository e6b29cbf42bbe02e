// The Squid channel generator: level n of count gets a channel whose width falls steadily from
// kFirstWidth to kLastWidth and whose centre line winds more: a random self-avoiding walk over a
// lattice of nodes (finer as the channel narrows), its corners kept and nudged off the lattice,
// the straight runs merged, the whole centred on the board. Of several candidates that keep the channel rules, the one whose
// winding is nearest the level's target is taken. Deterministic for a seed. Any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "games/squid/rules/channel.h"

namespace zv::squid {

inline constexpr float kFirstWidth = 2.2f;
inline constexpr float kLastWidth = 0.72f;
inline constexpr int kShippedChannelCount = 60;
inline constexpr std::uint32_t kShippedSeed = 20261225;

// The width of level `no` of `count`.
float PlannedWidth(int no, int count);
// The winding, in degrees, level `no` of `count` aims at.
float PlannedWinding(int no, int count);

// Level `no` of `count`; every returned channel passes CheckChannel.
Channel GenerateChannel(int no, int count, std::uint32_t seed);
std::vector<Channel> GenerateChannels(int count = kShippedChannelCount, std::uint32_t seed = kShippedSeed);

}  // namespace zv::squid
