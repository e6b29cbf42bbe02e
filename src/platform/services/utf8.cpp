/*
 * Converts between UTF-8 and code points. DecodeUtf8At does the strict checking for both decoding
 * and validation: it returns nullopt for a bad byte, which DecodeUtf8 turns into U+FFFD and
 * IsValidUtf8 treats as failure. A correctly encoded U+FFFD in the input therefore still counts as
 * valid.
 */
#include "platform/services/utf8.h"

namespace zv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void Append(std::string& out, char32_t c) {
  // Surrogates and values past the Unicode range have no valid UTF-8 form.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Example: U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Requires i < text.size(), and always moves i forward, so the callers' loops end.
std::optional<char32_t> DecodeUtf8At(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  char32_t c = 0;
  // Smallest value that needs this length; it rejects overlong forms such as C0 80, which would
  // decode to 0.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  }
  bool valid = length != 0 && i + length <= text.size();
  for (std::size_t k = 1; valid && k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    valid = IsContinuation(byte);
    c = (c << 6) | (byte & 0x3F);
  }
  valid = valid && c >= minimum && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
  if (!valid) {
    // Skips one byte only, so valid text after a broken sequence survives: E2 82 41 gives two
    // failures, then 'A'.
    ++i;
    return std::nullopt;
  }
  i += length;
  return c;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Enough for any input, as each code point consumes at least one byte.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) out += DecodeUtf8At(text, i).value_or(kReplacement);
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size())
    if (!DecodeUtf8At(text, i)) return false;
  return true;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

}  // namespace zv
