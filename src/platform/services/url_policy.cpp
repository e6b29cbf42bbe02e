/*
 * Decides whether a URL may be opened, from its bytes and its scheme alone.
 */
#include "platform/services/url_opener.h"

#include <array>
#include <cctype>

namespace zv {
namespace {

std::string LowerScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  // Empty when there is no colon or nothing before it; both cases end in refusal.
  const std::string scheme = LowerScheme(url);
  const std::string_view rest = url.substr(scheme.size() + (scheme.empty() ? 0 : 1));
  if (scheme == "http" || scheme == "https") {
    return rest.size() > 2 && rest.substr(0, 2) == "//";
  }
  if (scheme == "mailto") return !rest.empty();
  return false;
}

}  // namespace zv
