/*
 * Holds the fixed language table and loads one word list for each row of it. LoadLanguageTexts
 * works in two passes: it reads all the files first and fills the result afterwards, so a refused
 * language listed before English can still borrow the English text. The result has one asset per
 * row even when files are refused, which keeps it aligned with the language index.
 */
#include "localization/languages.h"

#include <array>
#include <optional>

#include "platform/services/log.h"

namespace zv {

namespace {

constexpr const char* kNarrowNoBreakSpace = "\u202F";

// The row order is the language index. The stored setting, kSourceLanguageIndex and
// IsRightToLeftLanguage depend on it, so a new row belongs at the end.
constexpr std::array<LanguageInfo, 7> kLanguages = {{
    {"Arabic.txt", "العربية", PluralRule::Arabic, ""},
    {"English.txt", "English", PluralRule::English, ""},
    {"Spanish.txt", "Español", PluralRule::Spanish, ""},
    {"French.txt", "Français", PluralRule::French, kNarrowNoBreakSpace},
    {"Persian.txt", "فارسی", PluralRule::Persian, ""},
    {"German.txt", "Deutsch", PluralRule::English, ""},
    {"Portuguese.txt", "Português", PluralRule::Portuguese, ""},
}};

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

bool IsRightToLeftLanguage(int index) { return index == 0 || index == 4; }

const char* ListSeparator(int index) { return IsRightToLeftLanguage(index) ? "\u060C " : ", "; }

const LanguageInfo& LanguageAt(int index) {
  const bool inTable = index >= 0 && static_cast<size_t>(index) < kLanguages.size();
  return kLanguages[static_cast<size_t>(inTable ? index : kSourceLanguageIndex)];
}

std::vector<TextAsset> LoadLanguageTexts(const std::filesystem::path& langDir) {
  std::vector<std::optional<TextAsset>> loaded;
  std::vector<std::string> errors;
  for (const LanguageInfo& language : kLanguages) {
    errors.emplace_back();
    loaded.push_back(LoadWordList(langDir / language.file, errors.back()));
  }
  const std::optional<TextAsset>& english = loaded[kSourceLanguageIndex];
  // Copied out because the loop below moves the English list into the result at index 1, before a
  // later row may need it.
  const std::optional<std::string> source = english ? std::optional(english->text) : std::nullopt;
  std::vector<TextAsset> texts;
  texts.reserve(kLanguages.size());
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::filesystem::path path = langDir / kLanguages[i].file;
    if (loaded[i]) {
      texts.push_back(std::move(*loaded[i]));
      continue;
    }
    // The source list translates every text to itself: the refused language shows English.
    const bool fallback = source.has_value() && i != static_cast<std::size_t>(kSourceLanguageIndex);
    LogWarning("languages: refused ", path.string(), " (", errors[i], "); ",
               fallback ? "showing English instead" : "texts stay untranslated");
    texts.push_back(TextAsset{path.stem().string(), fallback ? *source : std::string()});
  }
  return texts;
}

}  // namespace zv
