/*
 * Keeps the channels in one static store that is filled on the first request. Channels() calls
 * Load, which finds the file, reads it within a size limit and parses it, leaving either channels
 * or an error. LoadError() goes through Channels() first, so it gives the right answer even when
 * it is asked before anything else.
 */
#include "games/squid/channel_store.h"

#include <optional>

#include "games/squid/rules/channel_file.h"
#include "platform/services/bounded_file.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"

namespace zv::squid {

namespace {

struct Store {
  std::filesystem::path file;  // empty: the shipped file
  bool loaded = false;
  std::vector<Channel> channels;
  std::string error;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path ChannelFile() {
  if (!TheStore().file.empty()) return TheStore().file;
  const std::filesystem::path assets = Paths::FindAssetDir(PathInputs::FromEnvironment());
  return assets.empty() ? std::filesystem::path() : assets / "levels" / "Squid.json";
}

void Load(Store& store) {
  // Set before the attempt, so a refused file is not read again on the next request.
  store.loaded = true;
  const std::filesystem::path file = ChannelFile();
  std::string reason;
  std::optional<std::vector<Channel>> channels;
  if (file.empty()) {
    reason = "no asset folder";
  } else if (std::optional<std::string> text = ReadRegularFile(file, kMaxChannelFileBytes, reason)) {
    channels = ParseChannelFile(*text, &reason);
  }
  if (channels) {
    store.channels = std::move(*channels);
    return;
  }
  store.error = "Squid channels " + file.filename().string() + " refused: " + reason;
  LogWarning(store.error, " (", file.string(), ")");
}

}  // namespace

void ChannelStore::SetChannelFile(std::filesystem::path file) {
  Store& store = TheStore();
  // This empties the vector that Channels() hands out by reference, so references to its elements
  // must not be kept across the call.
  store = Store{};
  store.file = std::move(file);
}

const std::vector<Channel>& ChannelStore::Channels() {
  Store& store = TheStore();
  if (!store.loaded) Load(store);
  return store.channels;
}

const std::string& ChannelStore::LoadError() {
  Channels();
  return TheStore().error;
}

}  // namespace zv::squid
