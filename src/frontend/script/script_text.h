// Text helpers of the play scripts: strict number parsing, shortest float formatting, and the
// double-quoted form used for TEXT/VALUE arguments and the tree dump (\" \\ \n escapes).
// Pure functions.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// The whole of `text` is a decimal integer in int range (an optional sign, then digits).
bool ParseIntText(std::string_view text, int& out);
// The whole of `text` is a finite decimal number in float range.
bool ParseFloatText(std::string_view text, float& out);
// The shortest text that reads back as exactly `value`.
std::string FormatFloat(float value);

// Escapes quotes, backslashes and newlines (no surrounding quotes added).
std::string EscapeText(std::string_view text);
// `text` wrapped in double quotes is unescaped (\" \\ \n; any other escape or a bare quote
// inside is an error); anything else is taken as it is. False with `error` set on a bad form.
bool UnquoteText(std::string_view text, std::string& out, std::string& error);

}  // namespace zv
