#include "localization/languages.h"

#include <array>

namespace zv {

namespace {

constexpr const char* kNarrowNoBreakSpace = "\u202F";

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
  std::vector<TextAsset> texts;
  texts.reserve(kLanguages.size());
  for (const LanguageInfo& language : kLanguages) {
    const std::filesystem::path path = langDir / language.file;
    std::optional<TextAsset> asset = LoadTextAsset(path);
    texts.push_back(asset ? std::move(*asset) : TextAsset{path.stem().string(), {}});
  }
  return texts;
}

}  // namespace zv
