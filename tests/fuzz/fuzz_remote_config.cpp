// The remote configuration: the bounded JSON reader with the file's caps, then the record.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "hub/remote_config_record.h"
#include "platform/services/json_records.h"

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
