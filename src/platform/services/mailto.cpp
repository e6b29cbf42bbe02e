/*
 * Builds a mailto link by encoding the parts one by one and then joining them with separators that
 * the encoder itself would have escaped.
 */
#include "platform/services/mailto.h"

namespace zv {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    // char may be signed, and a negative value would index before kHex. As an unsigned byte, 0xE9
    // gives the indexes 14 and 9, hence %E9.
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte) || keep.find(c) != std::string_view::npos) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0f];
    }
  }
  return out;
}

std::string MakeMailto(std::string_view address, std::string_view subject, std::string_view body) {
  std::string url = "mailto:" + PercentEncode(address, "@");
  // The first field present takes '?', so a body without a subject still starts the query
  // correctly.
  char separator = '?';
  if (!subject.empty()) {
    url += separator;
    url += "subject=" + PercentEncode(subject);
    separator = '&';
  }
  if (!body.empty()) {
    url += separator;
    url += "body=" + PercentEncode(body);
  }
  return url;
}

}  // namespace zv
