// The remote configuration: the bounded JSON reader with the file's caps, then the record.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/game_descriptor.h"
#include "hub/remote_config_record.h"
#include "platform/services/json_records.h"

namespace zv {

// A few games in place of the app's list (which brings every game's screens): one listed game per
// category and one read-only key.
std::span<const GameDescriptor* const> GameDescriptors() {
  static const GameDescriptor kGames[] = {
      {.card = {"MemoryPaths", "", "", HubCategory::Memory, 2, "", true}, .remoteKey = RemoteKey::Listed},
      {.card = {"RemindMatrix", "", "", HubCategory::Memory, 3, "", true}, .remoteKey = RemoteKey::Listed},
      {.card = {"HanoiTower", "", "", HubCategory::NewGames, 0, "", true}, .remoteKey = RemoteKey::Listed},
      {.card = {"PackUp", "", "", HubCategory::Speed, 8, "", true}, .remoteKey = RemoteKey::Listed},
      {.card = {"LaserBalls", "", "", HubCategory::Focus, 15, "", true}, .remoteKey = RemoteKey::Listed},
      {.card = {"TrueFalse", "", "", HubCategory::Maths, 21, "", true}, .remoteKey = RemoteKey::Listed},
      {.card = {"DrawOneLine", "", "", HubCategory::NewGames, 24, "", false}, .remoteKey = RemoteKey::ReadOnly},
  };
  static const GameDescriptor* const kList[] = {&kGames[0], &kGames[1], &kGames[2], &kGames[3],
                                                &kGames[4], &kGames[5], &kGames[6]};
  return kList;
}

}  // namespace zv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zv;
  nlohmann::json json;
  std::string error;
  if (!ParseBoundedJson(std::string_view(reinterpret_cast<const char*>(data), size), kRemoteConfigLimits, json, error)) {
    if (error.find('\n') != std::string::npos || error.size() > 400) __builtin_trap();
    return 0;
  }
  RemoteConfigRecord record;
  if (!ReadRemoteConfig(json, record).empty()) return 0;
  (void)IsUnderstoodShowFitTest(record.ShowFitTest);
  for (RemoteList list : kRemoteListOrder) (void)ListPositions(record, list);
  return 0;
}
