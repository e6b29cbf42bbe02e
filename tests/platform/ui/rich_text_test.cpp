/*
 * Feeds marked-up strings to the parser and the stripper and compares both results with a table of
 * expected runs and plain text. Valid tags turn into bold and colour on the runs, and anything
 * else must come through as literal text in both results. A second test does the same with a very
 * long string of opening brackets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/rich_text.h"

using namespace zv;

namespace {

TextRun Plain(std::string text, bool bold = false) {
  TextRun r;
  r.text = std::move(text);
  r.bold = bold;
  return r;
}
// Starts from Plain, so a coloured run differs from a plain one only in its colour and the flag
// that marks it as set.
TextRun Colored(std::string text, Color c, bool bold = false) {
  TextRun r = Plain(std::move(text), bold);
  r.hasColor = true;
  r.color = c;
  return r;
}

struct Case {
  const char* input;
  std::vector<TextRun> runs;
  // The text with just the valid tags removed; literal tags remain in it.
  const char* stripped;
};

}  // namespace

TEST(RichText, ParsesAndStripsTable) {
  const Color red = Color::Hex(0xFF0000);
  // The flag makes Hex take eight digits, matching the eight-digit tag in the table.
  const Color halfGreen = Color::Hex(0x00FF0080, true);
  const Color blue = Color::Hex(0x0000FF);
  // Neighbouring runs of equal style are expected merged, so nested bold gives one run "ab". In
  // the last row the bold end tag arrives while the colour is still open, so it pairs with
  // nothing: both bold tags stay as text and only the colour applies.
  const std::vector<Case> cases = {
      {"", {}, ""},
      {"plain", {Plain("plain")}, "plain"},
      {"a <b>bold</b> c", {Plain("a "), Plain("bold", true), Plain(" c")}, "a bold c"},
      {"<color=#FF0000>red</color>", {Colored("red", red)}, "red"},
      {"<color=#00ff0080>g</color>", {Colored("g", halfGreen)}, "g"},
      {"<b>x<color=#0000FF>y<color=#FF0000>z</color>w</color></b>v",
       {Plain("x", true), Colored("y", blue, true), Colored("z", red, true), Colored("w", blue, true), Plain("v")},
       "xyzwv"},
      {"<b><b>a</b>b</b>", {Plain("ab", true)}, "ab"},
      // Unknown, malformed, unmatched and unclosed tags stay literal.
      {"<i>x</i>", {Plain("<i>x</i>")}, "<i>x</i>"},
      {"<color=red>x</color>", {Plain("<color=red>x</color>")}, "<color=red>x</color>"},
      {"<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}, "<color=#12345>x</color>"},
      {"<color=#GG0000>x", {Plain("<color=#GG0000>x")}, "<color=#GG0000>x"},
      {"a</b>c", {Plain("a</b>c")}, "a</b>c"},
      {"<b>open", {Plain("<b>open")}, "<b>open"},
      {"1 < 2 > 0 <b", {Plain("1 < 2 > 0 <b")}, "1 < 2 > 0 <b"},
      {"<b>a<color=#FF0000>b</b>c</color>", {Plain("<b>a"), Colored("b</b>c", red)}, "<b>ab</b>c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ParseRichText(c.input), c.runs);
    EXPECT_EQ(StripRichText(c.input), c.stripped);
  }
}

TEST(RichText, ManyUnclosedBracketsStayLiteral) {
  // Each bracket could begin a tag, yet none does, so all 20001 characters must end up in a single
  // run.
  std::string input(20000, '<');
  input += ">";
  std::vector<TextRun> runs = ParseRichText(input);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, input);
}
