// CLDR cardinal categories of the shipped languages, over whole numbers and shown decimals.
#include "localization/plural_rules.h"

#include <array>

#include <gtest/gtest.h>

namespace zv {
namespace {

using C = PluralCategory;

TEST(PluralRules, CategoriesOfEachLanguageOverATableOfCounts) {
  // Numbers are text because shown fraction digits can change the category. Arabic goes by the
  // last two digits: 99 is many, while 100 and 102 are other.
  const std::array<const char*, 12> numbers = {"0", "1", "2", "3", "10", "11", "99", "100", "102", "1000000", "1.5", "24.5"};
  struct Case {
    PluralRule rule;
    // One category for each entry of numbers, at the same position: index 9 is 1000000, which is
    // Many in French, Spanish and Portuguese.
    std::array<C, 12> categories;
  };
  const Case cases[] = {
      {PluralRule::Arabic,
       {C::Zero, C::One, C::Two, C::Few, C::Few, C::Many, C::Many, C::Other, C::Other, C::Other, C::Other, C::Other}},
      {PluralRule::English,
       {C::Other, C::One, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other}},
      {PluralRule::French,
       {C::One, C::One, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Many, C::One, C::Other}},
      {PluralRule::Spanish,
       {C::Other, C::One, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Many, C::Other, C::Other}},
      {PluralRule::Portuguese,
       {C::One, C::One, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Many, C::One, C::Other}},
      {PluralRule::Persian,  // 1.5: i = 1 but n != 1
       {C::One, C::One, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other, C::Other}},
  };
  for (const Case& c : cases)
    for (size_t i = 0; i < numbers.size(); ++i)
      EXPECT_EQ(PluralCategoryOf(c.rule, numbers[i]), c.categories[i])
          << "rule " << static_cast<int>(c.rule) << ", number " << numbers[i];
}

TEST(PluralRules, VisibleFractionDigitsAndNonNumbers) {
  // English allows no visible fraction digit for One, whereas Spanish looks at the value alone, so
  // the same "1.0" gives two results.
  EXPECT_EQ(PluralCategoryOf(PluralRule::English, "1.0"), C::Other);  // v = 1
  EXPECT_EQ(PluralCategoryOf(PluralRule::Spanish, "1.0"), C::One);    // n = 1
  EXPECT_EQ(PluralCategoryOf(PluralRule::Arabic, "2.0"), C::Two);
  EXPECT_EQ(PluralCategoryOf(PluralRule::Arabic, "3.5"), C::Other);
  // Many needs a whole number without shown decimals, so ".0" turns the million into Other.
  EXPECT_EQ(PluralCategoryOf(PluralRule::French, "1000000.0"), C::Other);
  // The value exceeds 64 bits, but its last two digits, 99, are enough to make it Many.
  EXPECT_EQ(PluralCategoryOf(PluralRule::Arabic, "99999999999999999999999"), C::Many);  // no overflow trap
  // Malformed text gives Other instead of an error. "-1" shows that a sign is not skipped, since a
  // plain 1 would be One.
  for (const char* text : {"", "-1", "1.", ".5", "1,5", "x", "1 2"})
    EXPECT_EQ(PluralCategoryOf(PluralRule::English, text), C::Other) << text;
}

}  // namespace
}  // namespace zv
