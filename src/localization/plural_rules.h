// CLDR plural categories and the cardinal rules of the shipped languages. A number is given as the
// decimal text it is shown with ("3", "24.5"), so the visible fraction digits count as the rules
// require (CLDR operands n, i, v, f). Pure and thread-safe.
#pragma once

#include <string_view>

namespace zv {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// The languages' cardinal rules (CLDR):
//   Arabic      zero n=0; one n=1; two n=2; few n%100=3..10; many n%100=11..99; other
//   English     one i=1 and v=0; other (German too)
//   French      one i=0,1; many i!=0, i%1000000=0, v=0; other
//   Spanish     one n=1; many as French; other
//   Portuguese  one i=0..1; many as French; other
//   Persian     one i=0 or n=1; other
enum class PluralRule { Arabic, English, French, Spanish, Portuguese, Persian };

// The category of `number` (an unsigned decimal, optionally with a '.' fraction); text that is not
// such a number gives Other.
PluralCategory PluralCategoryOf(PluralRule rule, std::string_view number);

// Reads a category name ("zero", "one", "two", "few", "many", "other"); false for any other text.
bool ParsePluralCategory(std::string_view name, PluralCategory& category);

}  // namespace zv
