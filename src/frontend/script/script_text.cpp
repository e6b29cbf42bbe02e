/*
 * Converts between script text and values, for numbers and for quoted strings. The parsing
 * functions return false on bad input and write `out` only on success, so a caller's earlier value
 * survives a failure. EscapeText undoes UnquoteText once the caller has added the surrounding
 * quotes.
 */
#include "frontend/script/script_text.h"

#include <charconv>
#include <cmath>

namespace zv {

bool ParseIntText(std::string_view text, int& out) {
  // from_chars accepts a leading minus but no plus, so "+5" is reduced to "5" first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must reach the end of the text: "12px" stops after 12 and is refused. A number too
  // large for int sets `ec` and is refused too.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool ParseFloatText(std::string_view text, float& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars reads "inf" and "nan" without an error, so they are turned away here.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

std::string FormatFloat(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // The backslash needs escaping too, or a backslash followed by the letter n would read back as
    // a newline.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

bool UnquoteText(std::string_view text, std::string& out, std::string& error) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
    out.assign(text);
    return true;
  }
  std::string result;
  std::string_view inner = text.substr(1, text.size() - 2);
  for (size_t i = 0; i < inner.size(); ++i) {
    char c = inner[i];
    if (c == '"') {
      error = "unescaped quote inside quoted text";
      return false;
    }
    if (c != '\\') {
      result += c;
      continue;
    }
    // Moves on to the escaped character. In "abc\" the closing quote is already cut off, so
    // nothing follows the backslash.
    if (++i == inner.size()) {
      error = "quoted text ends with a lone backslash";
      return false;
    }
    switch (inner[i]) {
      case '"': result += '"'; break;
      case '\\': result += '\\'; break;
      case 'n': result += '\n'; break;
      default:
        error = std::string("unknown escape \\") + inner[i] + " in quoted text";
        return false;
    }
  }
  out = std::move(result);
  return true;
}

}  // namespace zv
