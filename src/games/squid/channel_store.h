// squid::ChannelStore: the Squid channels of the run, read once from <asset dir>/levels/Squid.json
// (the asset dir chosen by platform Paths, or the file given to SetChannelFile) with the bounded
// reader of the channel rules. A file that is missing or refused leaves no channels: the reason is
// logged in one line and kept for LoadError(), so the game can say so instead of playing. Main
// thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "games/squid/rules/channel.h"

namespace zv::squid {

class ChannelStore {
 public:
  // The file to read (tests); empty: the shipped one. Forgets what was loaded.
  static void SetChannelFile(std::filesystem::path file);
  static const std::vector<Channel>& Channels();
  // Why the file was refused; empty when it loaded.
  static const std::string& LoadError();
};

}  // namespace zv::squid
