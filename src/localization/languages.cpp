#include "localization/languages.h"

#include <array>

namespace zv {

namespace {

constexpr std::array<LanguageInfo, 7> kLanguages = {{
    {"Arabic.txt", "العربية"},
    {"English.txt", "English"},
    {"Spanish.txt", "Español"},
    {"French.txt", "Français"},
    {"Persian.txt", "فارسی"},
    {"German.txt", "Deutsch"},
    {"Portuguese.txt", "Português"},
}};

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

bool IsRightToLeftLanguage(int index) { return index == 0 || index == 4; }

const char* ListSeparator(int index) { return IsRightToLeftLanguage(index) ? "\u060C " : ", "; }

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
