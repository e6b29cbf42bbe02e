// TextAsset: a named text loaded whole from a file (a language word list).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zv {

struct TextAsset {
  std::string name;  // file name without extension, e.g. "English"
  std::string text;  // the file's bytes, unchanged
};

// Reads the whole file; nullopt (with a log line) when it cannot be read.
std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& path);

}  // namespace zv
