// The settings database: any bytes as settings.db (the run's own private folder) are opened,
// salvaged or set aside, read and written without a crash.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/log.h"
#include "platform/services/sqlite_settings_store.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    // Memory-backed when there is one: every write of the store is flushed to disk.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "zorvex-fuzz-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = Folder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  const std::filesystem::path path = folder / "settings.db";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    zv::SqliteSettingsStore store(path);
    (void)store.GetInt("ShowReviewGameLaunch");
    (void)store.GetFloat("volume");
    (void)store.GetString("PauseSoundSetting");
    store.SetInt("ShowReviewGameLaunch", 2);
    if (store.GetInt("ShowReviewGameLaunch") != 2) __builtin_trap();
  }
  return 0;
}
