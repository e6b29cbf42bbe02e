// The languages the app ships, in language-index order ("cLanguage", the hub's drop-down and
// GameManager::LanguageTexts share it). Each has its word list under assets/lang/ and is shown in
// the drop-down by its own name. Indices 0 and 4 are written right to left.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "localization/plural_rules.h"
#include "localization/text_asset.h"

namespace zv {

struct LanguageInfo {
  const char* file;              // word-list file name under assets/lang/, e.g. "English.txt"
  const char* ownName;           // the language's name in itself, e.g. "Español"
  PluralRule plural;             // cardinal plural rule of composed counts
  const char* punctuationSpace;  // put before "!", "?", ":", ";" and "%" in composed texts
};

std::span<const LanguageInfo> Languages();
inline constexpr int kSourceLanguageIndex = 1;  // English: the source list and the default
bool IsRightToLeftLanguage(int index);           // 0 and 4
// What separates the items of a composed list in the language: "، " (the Arabic comma) for the
// right-to-left languages, ", " for the others.
const char* ListSeparator(int index);
// The language of `index`; the source language for an index outside the table.
const LanguageInfo& LanguageAt(int index);

// Loads every word list from `langDir` in index order (LoadWordList). A file that is refused
// yields, with one log line, the English list under its own name (its texts then show in
// English), or an empty asset when English itself is refused (lookups leave texts unchanged).
std::vector<TextAsset> LoadLanguageTexts(const std::filesystem::path& langDir);

}  // namespace zv
