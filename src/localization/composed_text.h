// Pieces of run-time texts composed in the chosen language (LocalizationManager::Instance's
// "cLanguage"; the source language without a manager): counts with their plural forms and the
// space before punctuation (list separators: ListSeparator in languages.h). Results are unshaped:
// compose the whole line, then pass it through ShapeForDisplay. Main thread only.
//
// Plural forms: a counted noun is looked up by its source entry (the English key, e.g.
// "move(s)"). The translation holds the language's forms by CLDR category, for example
// "one=# coup|many=# de coups|other=# coups", where '#' stands for the number as composed
// ("3", "24.5"); a category the entry leaves out falls back to "other", and a form without '#'
// leaves the number out (Arabic "حركتين" for two). A translation that is a plain word serves every
// count after the number. The source language's own forms come with the noun.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localization/plural_rules.h"

namespace zv {

struct CountNoun {
  const char* key;    // source entry, e.g. "move(s)"
  const char* one;    // source-language forms, e.g. "# move" and "# moves"
  const char* other;
};

// The forms of a word-list entry by category; nullopt when the entry is not in the forms syntax
// (no '|'-separated "category=form" pieces, an unknown or repeated category, or no "other").
struct PluralForms {
  std::optional<std::string> forms[6];  // by PluralCategory
  const std::string& For(PluralCategory category) const;
};
std::optional<PluralForms> ParsePluralForms(std::string_view entry);

// "3 coups", "حركتين", "1 move": `number` with the form of its plural category.
std::string CountPhrase(const CountNoun& noun, std::string_view number);
std::string CountPhrase(const CountNoun& noun, int number);

// `text` + the language's space before punctuation + `mark` ("points !" in French).
std::string Punctuated(std::string_view text, std::string_view mark);
// `number` followed by "%" ("25 %" in French).
std::string PercentText(std::string_view number);

}  // namespace zv
