// squid_generate [--seed N] [--out FILE]: writes the shipped Squid channel file (default: the
// source tree's assets/levels/Squid.json), every channel checked against the channel rules and
// proved passable. Deterministic for a seed. Prints one line per channel.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/squid/rules/channel_file.h"
#include "games/squid/rules/passability.h"
#include "squid/channel_generator.h"

// Generates all channels and checks them before any file is opened, so a failed check leaves the
// existing file alone. Returns 2 for bad arguments and 1 for a failed check or write.
int main(int argc, char** argv) {
  using namespace zv::squid;
  std::uint32_t seed = kShippedSeed;
  std::filesystem::path out = std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "Squid.json";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Requires a following value; otherwise the usage message is printed.
    if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: squid_generate [--seed N] [--out FILE]\n");
      return 2;
    }
  }
  const std::vector<Channel> channels = GenerateChannels(kShippedChannelCount, seed);
  for (const Channel& c : channels) {
    const std::string broken = CheckChannel(c, c.no);
    const bool passable = !FindNeedlePath(c).empty();
    // The joined text is a temporary, but it lives until the whole printf call ends, so its
    // c_str() stays valid there.
    std::printf("channel %2d: width %.3f, %2zu points, length %5.1f, winding %6.0f%s%s\n", c.no, c.width,
                c.points.size(), Length(c), Winding(c), passable ? "" : " NOT PASSABLE",
                broken.empty() ? "" : (" BROKEN: " + broken).c_str());
    // Stops at the first bad channel, after its line has been printed with the reason.
    if (!broken.empty() || !passable) return 1;
  }
  // Written beside the target and renamed over it, so a failed write does not damage the old file.
  const std::filesystem::path temporary = out.string() + ".tmp";
  {
    // The stream is closed at the end of this block, ahead of the rename.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!(file << SerializeChannelFile(channels))) {
      std::fprintf(stderr, "cannot write %s\n", temporary.string().c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("wrote %zu channels to %s\n", channels.size(), out.string().c_str());
  return 0;
}
