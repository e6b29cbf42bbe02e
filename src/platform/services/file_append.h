// Appending whole lines to a file: each call is a single O_APPEND write, so lines from several
// writers never interleave. The file is created (mode 0600) when missing; a symbolic link in its
// place is refused rather than followed. Never throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zv {

// Returns false and sets `error` when the file cannot be opened or written.
bool AppendToFile(const std::filesystem::path& path, std::string_view data, std::string& error);

}  // namespace zv
