// MakeMailto: builds "mailto:<address>?subject=...&body=..." with every byte outside the RFC 3986
// unreserved set (A-Z a-z 0-9 - . _ ~) percent-encoded (uppercase hex): a space is %20, a newline
// %0A. The address keeps '@' and is otherwise encoded the same way. Empty subject or body are left
// out. PercentEncode is the encoder on its own.
#pragma once

#include <string>
#include <string_view>

namespace zv {

std::string PercentEncode(std::string_view text, std::string_view keep = {});
std::string MakeMailto(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace zv
