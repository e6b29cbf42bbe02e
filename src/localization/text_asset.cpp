/*
 * Loads a word list whole and checks the raw text before a TextAsset is made, so a refused file
 * yields only a reason. That reason is a string, empty when the text is accepted, and the
 * outermost loader logs it. Splitting is a separate step that cuts at the same places the check
 * counts.
 */
#include "localization/text_asset.h"

#include "platform/services/bounded_file.h"
#include "platform/services/log.h"
#include "platform/services/utf8.h"

namespace zv {

std::vector<std::string> SplitWordList(const std::string& text) {
  std::vector<std::string> entries;
  size_t start = 0;
  for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
    entries.emplace_back(text, start, lf - start);
    start = lf + 1;
  }
  // The piece after the last '\n' is kept even when empty, so "a\n" gives two entries and an empty
  // text gives one.
  entries.emplace_back(text, start);
  return entries;
}

std::string CheckWordList(std::string_view text) {
  if (!IsValidUtf8(text)) return "not UTF-8 text";
  std::size_t entries = 0;
  // With <= the empty piece after a final '\n' counts too, as in SplitWordList: for "a\n" the
  // second pass starts at 2, the size.
  for (std::size_t start = 0; start <= text.size(); ++entries) {
    if (entries >= kMaxWordListEntries) {
      return "more than " + std::to_string(kMaxWordListEntries) + " lines";
    }
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (end - start > kMaxWordListEntryBytes) {
      return "line " + std::to_string(entries + 1) + " is longer than " +
             std::to_string(kMaxWordListEntryBytes) + " bytes";
    }
    start = end + 1;
  }
  return {};
}

std::optional<TextAsset> LoadWordList(const std::filesystem::path& path, std::string& error) {
  std::optional<std::string> text = ReadRegularFile(path, kMaxWordListBytes, error);
  if (!text) return std::nullopt;
  error = CheckWordList(*text);
  if (!error.empty()) return std::nullopt;
  return TextAsset{path.stem().string(), std::move(*text)};
}

std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& path) {
  std::string error;
  std::optional<TextAsset> asset = LoadWordList(path, error);
  if (!asset) LogWarning("text asset: refused ", path.string(), ": ", error);
  return asset;
}

}  // namespace zv
