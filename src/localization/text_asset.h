// TextAsset: a named text loaded whole from a file (a language word list). LoadWordList reads only
// a regular file (never a FIFO or a device) of at most kMaxWordListBytes, and refuses a text that
// is not UTF-8, has more than kMaxWordListEntries lines or a line longer than
// kMaxWordListEntryBytes, so no label can grow without bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

inline constexpr std::size_t kMaxWordListBytes = 512 * 1024;
inline constexpr std::size_t kMaxWordListEntries = 10000;
inline constexpr std::size_t kMaxWordListEntryBytes = 2048;

struct TextAsset {
  std::string name;  // file name without extension, e.g. "English"
  std::string text;  // the file's bytes, unchanged
};

// Splits a word list at every '\n' (nothing else), keeping empty pieces.
std::vector<std::string> SplitWordList(const std::string& text);

// Empty when `text` keeps the word-list limits above, else the reason.
std::string CheckWordList(std::string_view text);

// The word list at `path`, or nullopt with `error` set to why it was refused.
std::optional<TextAsset> LoadWordList(const std::filesystem::path& path, std::string& error);

// LoadWordList with a log line when refused.
std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& path);

}  // namespace zv
