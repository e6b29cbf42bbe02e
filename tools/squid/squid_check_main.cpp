// squid_check [FILE]: reads a Squid channel file (default: the source tree's
// assets/levels/Squid.json) as the game does and proves every channel passable. Exit status 0
// when the file is accepted and every channel passable.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "games/squid/rules/channel_file.h"
#include "games/squid/rules/passability.h"

int main(int argc, char** argv) {
  using namespace zv::squid;
  const std::string path = argc > 1 ? argv[1] : std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/Squid.json";
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  const auto channels = ParseChannelFile(text, &error);
  if (!channels) {
    std::fprintf(stderr, "%s refused: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  int failures = 0;
  for (const Channel& c : *channels)
    if (FindNeedlePath(c).empty()) {
      std::fprintf(stderr, "channel %d is not passable\n", c.no);
      ++failures;
    }
  std::printf("%zu channels, %d not passable\n", channels->size(), failures);
  return failures == 0 ? 0 : 1;
}
