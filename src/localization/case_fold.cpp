#include "localization/case_fold.h"

#include <array>
#include <cstdint>

#include "platform/services/utf8.h"

namespace zv {

namespace {

// Code points first..last fold by adding `delta`; with step 2 only every other one (first,
// first + 2, ...) does: the capital of an alternating capital/small pair.
struct FoldRange {
  char32_t first, last;
  int32_t delta;
  int step;
};

constexpr std::array<FoldRange, 48> kFolds = {{
    {0x0041, 0x005A, 32, 1},
    {0x00B5, 0x00B5, 0x03BC - 0x00B5, 1},  // micro sign -> mu
    {0x00C0, 0x00D6, 32, 1},
    {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012F, 1, 2},
    {0x0132, 0x0137, 1, 2},
    {0x0139, 0x0148, 1, 2},
    {0x014A, 0x0177, 1, 2},
    {0x0178, 0x0178, 0x00FF - 0x0178, 1},
    {0x0179, 0x017E, 1, 2},
    {0x017F, 0x017F, 0x0073 - 0x017F, 1},  // long s -> s
    {0x0200, 0x021F, 1, 2},
    {0x0222, 0x0233, 1, 2},
    // Greek.
    {0x0370, 0x0373, 1, 2},
    {0x0376, 0x0376, 1, 1},
    {0x037F, 0x037F, 0x03F3 - 0x037F, 1},
    {0x0386, 0x0386, 0x03AC - 0x0386, 1},
    {0x0388, 0x038A, 0x03AD - 0x0388, 1},
    {0x038C, 0x038C, 0x03CC - 0x038C, 1},
    {0x038E, 0x038F, 0x03CD - 0x038E, 1},
    {0x0391, 0x03A1, 32, 1},
    {0x03A3, 0x03AB, 32, 1},
    {0x03C2, 0x03C2, 1, 1},  // final sigma -> sigma
    {0x03CF, 0x03CF, 0x03D7 - 0x03CF, 1},
    {0x03D0, 0x03D0, 0x03B2 - 0x03D0, 1},
    {0x03D1, 0x03D1, 0x03B8 - 0x03D1, 1},
    {0x03D5, 0x03D5, 0x03C6 - 0x03D5, 1},
    {0x03D6, 0x03D6, 0x03C0 - 0x03D6, 1},
    {0x03D8, 0x03EF, 1, 2},
    {0x03F0, 0x03F0, 0x03BA - 0x03F0, 1},
    {0x03F1, 0x03F1, 0x03C1 - 0x03F1, 1},
    {0x03F4, 0x03F4, 0x03B8 - 0x03F4, 1},
    {0x03F5, 0x03F5, 0x03B5 - 0x03F5, 1},
    {0x03F7, 0x03F7, 1, 1},
    {0x03F9, 0x03F9, 0x03F2 - 0x03F9, 1},
    {0x03FA, 0x03FA, 1, 1},
    {0x03FD, 0x03FF, 0x037B - 0x03FD, 1},
    // Cyrillic.
    {0x0400, 0x040F, 80, 1},
    {0x0410, 0x042F, 32, 1},
    {0x0460, 0x0481, 1, 2},
    {0x048A, 0x04BF, 1, 2},
    {0x04C0, 0x04C0, 0x04CF - 0x04C0, 1},
    {0x04C1, 0x04CE, 1, 2},
    {0x04D0, 0x052F, 1, 2},
    // Latin Extended Additional.
    {0x1E00, 0x1E95, 1, 2},
    {0x1E9B, 0x1E9B, 0x1E61 - 0x1E9B, 1},
    {0x1E9E, 0x1E9E, 0x00DF - 0x1E9E, 1},  // capital sharp s -> sharp s
    {0x1EA0, 0x1EFF, 1, 2},
}};

// One unit of a UTF-8 text: a code point, or a stray byte as 0x110000 + byte so that it only
// equals the same stray byte.
char32_t NextUnit(std::string_view s, size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  return DecodeUtf8At(s, i).value_or(0x110000 + lead);
}

}  // namespace

char32_t FoldCase(char32_t c) {
  if (c < 0x41 || c > 0x1EFF) return c;
  for (const FoldRange& r : kFolds) {
    if (c < r.first) return c;  // the ranges are sorted
    if (c <= r.last) {
      if (r.step == 2 && (c - r.first) % 2 != 0) return c;
      return static_cast<char32_t>(static_cast<int32_t>(c) + r.delta);
    }
  }
  return c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
    if (ca < 0x80 && cb < 0x80) {  // ASCII fast path
      if (FoldCase(ca) != FoldCase(cb)) return false;
      ++i, ++j;
      continue;
    }
    if (FoldCase(NextUnit(a, i)) != FoldCase(NextUnit(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

}  // namespace zv
