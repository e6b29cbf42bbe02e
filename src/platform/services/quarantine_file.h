// Moving a damaged file out of the way without losing it: `<path>` becomes
// `<path>.corrupt-<UTC timestamp>` and each existing companion `<path><suffix>` (for SQLite the
// "-wal" and "-shm" files) becomes `<path>.corrupt-<timestamp><suffix>`, so the set stays openable.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zv {

// Returns the new name of `path`, or nullopt when it could not be renamed (or does not exist).
std::optional<std::filesystem::path> QuarantineFile(
    const std::filesystem::path& path, const std::vector<std::string_view>& companionSuffixes);

}  // namespace zv
