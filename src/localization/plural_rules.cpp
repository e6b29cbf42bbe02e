/*
 * Picks a plural category from a number in its written form, because visible digits matter:
 * English gives One for "1" but Other for "1.0". ReadOperands turns the text into operands, and
 * PluralCategoryOf tests them against the conditions of the rule. Text that is not plain digits
 * with an optional fraction, such as "-1" or "1,000", gives Other.
 */
#include "localization/plural_rules.h"

#include <array>
#include <cstdint>
#include <utility>

namespace zv {

namespace {

// CLDR operands of a plain decimal: the integer digits i (kept modulo 10^12, with `big` set when
// they are larger, which the rules only test through i % 100 and i % 1000000), the number of
// visible fraction digits v and whether their value f is non-zero.
struct Operands {
  static constexpr uint64_t kKept = 1'000'000'000'000ull;
  uint64_t i = 0;
  bool big = false;
  int v = 0;
  bool fNonZero = false;
  bool IntegerIs(uint64_t value) const { return !big && i == value; }        // i = value
  bool NumberIs(uint64_t value) const { return IntegerIs(value) && !fNonZero; }  // n = value
  bool IntegerAtMost(uint64_t value) const { return !big && i <= value; }
  bool IntegerNonZero() const { return big || i != 0; }
};

bool ReadOperands(std::string_view text, Operands& out) {
  const size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  // Digits are required on both sides of a dot, so ".5" and "5." are refused.
  if (whole.empty() || (dot != std::string_view::npos && fraction.empty())) return false;
  for (char c : whole) {
    if (c < '0' || c > '9') return false;
    // `out.i` stays below 10^12, so `next` is below 10^13 and cannot overflow however long the
    // text is. For 1000000000001 the last step leaves i = 1 with `big` set, so IntegerIs(1) is
    // false.
    const uint64_t next = out.i * 10 + static_cast<uint64_t>(c - '0');
    out.big = out.big || next >= Operands::kKept;
    out.i = next % Operands::kKept;
  }
  for (char c : fraction) {
    if (c < '0' || c > '9') return false;
    out.fNonZero = out.fNonZero || c != '0';
    ++out.v;
  }
  return true;
}

// Zero needs its own test because 0 % 1000000 is also 0. "2000000" matches, "2000000.0" does not,
// since v is 1.
bool MillionsMany(const Operands& o) { return o.v == 0 && o.IntegerNonZero() && o.i % 1'000'000 == 0; }

}  // namespace

PluralCategory PluralCategoryOf(PluralRule rule, std::string_view number) {
  Operands o;
  if (!ReadOperands(number, o)) return PluralCategory::Other;
  switch (rule) {
    case PluralRule::Arabic: {
      if (o.NumberIs(0)) return PluralCategory::Zero;
      if (o.NumberIs(1)) return PluralCategory::One;
      if (o.NumberIs(2)) return PluralCategory::Two;
      if (o.fNonZero) return PluralCategory::Other;  // n % 100 is not a whole number
      // 103 leaves 3 and is Few, 111 leaves 11 and is Many; 100, 101 and 102 leave 0 to 2 and fall
      // through to Other.
      const uint64_t rest = o.i % 100;
      if (rest >= 3 && rest <= 10) return PluralCategory::Few;
      if (rest >= 11) return PluralCategory::Many;
      return PluralCategory::Other;
    }
    case PluralRule::English:
      return o.IntegerIs(1) && o.v == 0 ? PluralCategory::One : PluralCategory::Other;
    case PluralRule::French:
    case PluralRule::Portuguese:
      // Only the integer part counts here, so "0" and "1.9" are both One, while the Spanish rule
      // below gives Other for them.
      if (o.IntegerAtMost(1)) return PluralCategory::One;
      return MillionsMany(o) ? PluralCategory::Many : PluralCategory::Other;
    case PluralRule::Spanish:
      if (o.NumberIs(1)) return PluralCategory::One;
      return MillionsMany(o) ? PluralCategory::Many : PluralCategory::Other;
    case PluralRule::Persian:
      // "0.5" is One through its integer part and "1.0" through its value; "1.5" is Other.
      return o.IntegerIs(0) || o.NumberIs(1) ? PluralCategory::One : PluralCategory::Other;
  }
  return PluralCategory::Other;
}

// Names match exactly, so "One" is refused. On failure `category` keeps its earlier value, so a
// caller must test the result before reading it.
bool ParsePluralCategory(std::string_view name, PluralCategory& category) {
  static constexpr std::array<std::pair<std::string_view, PluralCategory>, 6> kNames = {{
      {"zero", PluralCategory::Zero},
      {"one", PluralCategory::One},
      {"two", PluralCategory::Two},
      {"few", PluralCategory::Few},
      {"many", PluralCategory::Many},
      {"other", PluralCategory::Other},
  }};
  for (const auto& [text, value] : kNames)
    if (text == name) {
      category = value;
      return true;
    }
  return false;
}

}  // namespace zv
