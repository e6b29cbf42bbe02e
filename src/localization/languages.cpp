#include "localization/languages.h"

#include <array>

namespace zv {

namespace {

constexpr const char* kNarrowNoBreakSpace = "\u202F";
constexpr const char* kLatinComma = ", ";
constexpr const char* kArabicComma = "\u060C ";  // "، "

constexpr std::array<LanguageInfo, 7> kLanguages = {{
    {"Arabic.txt", "العربية", PluralRule::Arabic, "", kArabicComma},
    {"English.txt", "English", PluralRule::English, "", kLatinComma},
    {"Spanish.txt", "Español", PluralRule::Spanish, "", kLatinComma},
    {"French.txt", "Français", PluralRule::French, kNarrowNoBreakSpace, kLatinComma},
    {"Persian.txt", "فارسی", PluralRule::Persian, "", kArabicComma},
    {"German.txt", "Deutsch", PluralRule::English, "", kLatinComma},
    {"Portuguese.txt", "Português", PluralRule::Portuguese, "", kLatinComma},
}};

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

bool IsRightToLeftLanguage(int index) { return index == 0 || index == 4; }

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
