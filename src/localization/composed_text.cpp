/*
 * Builds the count, percentage and punctuation pieces of a line for the chosen language.
 * CountPhrase translates the noun's key and then takes one of three paths: the noun's own forms
 * when the lookup gave the key back, the parsed category forms, or the number and a plain word.
 * The language is read from the manager on each call, so nothing has to be refreshed after a
 * switch.
 */
#include "localization/composed_text.h"

#include "localization/case_fold.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"

namespace zv {

namespace {

const LanguageInfo& ChosenLanguage() {
  const LocalizationManager* manager = LocalizationManager::Instance.Get();
  return LanguageAt(manager ? manager->LanguageIndex() : kSourceLanguageIndex);
}

size_t Index(PluralCategory category) { return static_cast<size_t>(category); }

std::string Fill(std::string_view form, std::string_view number) {
  std::string out;
  for (char c : form) {
    if (c == '#') out += number;
    else out += c;
  }
  return out;
}

}  // namespace

const std::string& PluralForms::For(PluralCategory category) const {
  const std::optional<std::string>& form = forms[Index(category)];
  // Dereferencing Other relies on the check at the end of ParsePluralForms; a PluralForms filled
  // in another way must set it too.
  return form ? *form : *forms[Index(PluralCategory::Other)];
}

std::optional<PluralForms> ParsePluralForms(std::string_view entry) {
  PluralForms result;
  size_t start = 0;
  // The test is <= so that an empty entry or a trailing '|' still yields an empty piece, which has
  // no '=' and so rejects the entry.
  while (start <= entry.size()) {
    size_t bar = entry.find('|', start);
    if (bar == std::string_view::npos) bar = entry.size();
    const std::string_view piece = entry.substr(start, bar - start);
    const size_t equals = piece.find('=');
    PluralCategory category;
    if (equals == std::string_view::npos || !ParsePluralCategory(piece.substr(0, equals), category)) return std::nullopt;
    std::optional<std::string>& slot = result.forms[Index(category)];
    const std::string_view form = piece.substr(equals + 1);
    if (slot || form.empty()) return std::nullopt;
    slot = std::string(form);
    start = bar + 1;
  }
  if (!result.forms[Index(PluralCategory::Other)]) return std::nullopt;
  return result;
}

std::string CountPhrase(const CountNoun& noun, std::string_view number) {
  const std::string translated = LocalizeUnshaped(noun.key);
  const PluralCategory category = PluralCategoryOf(ChosenLanguage().plural, number);
  if (EqualsIgnoreCase(translated, noun.key)) {
    // The source list (or no translation): the noun's own forms under the source rule.
    const bool one = PluralCategoryOf(PluralRule::English, number) == PluralCategory::One;
    // With French chosen and no translation, 0 still takes noun.other: the French rule puts 0
    // under One, but these forms are English.
    return Fill(one ? noun.one : noun.other, number);
  }
  if (std::optional<PluralForms> forms = ParsePluralForms(translated)) return Fill(forms->For(category), number);
  return std::string(number) + " " + translated;
}

std::string CountPhrase(const CountNoun& noun, int number) { return CountPhrase(noun, std::to_string(number)); }

std::string Punctuated(std::string_view text, std::string_view mark) {
  return std::string(text) + ChosenLanguage().punctuationSpace + std::string(mark);
}

std::string PercentText(std::string_view number) { return Punctuated(number, "%"); }

}  // namespace zv
