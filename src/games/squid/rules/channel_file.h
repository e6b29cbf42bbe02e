// The Squid channel file, a JSON object
//   {"channels": [{"no": 1, "width": 2.2, "points": [[x, y], [x, y], ...]}, ...]}
// read with the app's bounded JSON reader (platform/services/json_records.h). ParseChannelFile
// refuses, with a one-line reason naming the channel, a text that is not such an object, more than
// kMaxChannels channels and any channel that breaks CheckChannel. Pure data; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/squid/rules/channel.h"

namespace zv::squid {

inline constexpr int kMaxChannels = 1000;
inline constexpr int kMaxPoints = 64;
inline constexpr std::size_t kMaxChannelFileBytes = 1u << 20;
// The sharpest turn of a centre line, in degrees (sharper corners would pinch the wall to a sliver).
inline constexpr float kMaxTurn = 120.0f;

// Empty when `channel` keeps the rules: numbered `expectedNo`; width in [kMinWidth, kMaxWidth];
// 2 to kMaxPoints points, the channel inside the board; segments at least half a width long and
// turns no sharper than kMaxTurn; the goal at least two widths from the start; arms that are not
// neighbours at least width + kMinWallThickness apart. Otherwise the reason.
std::string CheckChannel(const Channel& channel, int expectedNo);

// The channels, or nullopt with `error` set (when given) to a one-line reason.
std::optional<std::vector<Channel>> ParseChannelFile(std::string_view json, std::string* error = nullptr);

// The JSON text of `channels` (the format above), one channel per line.
std::string SerializeChannelFile(const std::vector<Channel>& channels);

}  // namespace zv::squid
