/*
 * Feeds literal script text to ParseScript and checks the commands, or the error message, that
 * come back; no command is executed here. Good scripts go through ParseOk, which turns a parse
 * failure into a test failure and still hands back a Script to inspect. Bad and random scripts
 * call ParseScript directly, since there the error text is what matters. Seconds have already
 * become frames, at 60 per second, by the time the commands are read. The number and escape
 * helpers are tested on their own at the end.
 */
#include "frontend/script/script_parser.h"

#include <gtest/gtest.h>

#include <random>

#include "frontend/script/script_text.h"

namespace zv {
namespace {

// EXPECT_TRUE records a failure with the parser's message but does not stop the test. value_or
// then supplies an empty Script instead of reading an empty optional, so callers assert the
// command count before they index.
Script ParseOk(std::string_view source) {
  std::string error;
  std::optional<Script> script = ParseScript(source, "t.zvs", error);
  EXPECT_TRUE(script) << error;
  return script.value_or(Script{});
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
  Script s = ParseOk(
      "wait 0.25\n"
      "frames 3\n"
      "tap //Menu/btnPlay\n"
      "press 10 20.5\n"
      "drag -4 1e2\n"
      "release 0 0\n"
      "key back\n"
      "shot out/a b.png\n"
      "expect-text Canvas/Score Score: 10\n"
      "expect-active //Panel\n"
      "expect-inactive //Panel\n"
      "expect-pref Best 17\n"
      "set-pref Best int -17\n"
      "set-pref Volume float 0.5\n"
      "set-pref Name string Ada Lovelace\n"
      "print-pref Best\n"
      "print-text //Score\n"
      "dump\n"
      "dump //Menu\n"
      "quit\n"
      "key space\n"
      "swipe 540 1700 540 200 0.25\n"
      "wheel 540 900 -3\n");
  // Fatal on purpose: the checks below index up to c[22], which would read out of bounds in a
  // shorter list.
  ASSERT_EQ(s.commands.size(), 23u);
  EXPECT_EQ(s.fileName, "t.zvs");
  const auto& c = s.commands;
  EXPECT_EQ(c[0].kind, ScriptOp::Wait);
  // 0.25 s × 60 = 15 frames, held in the same field that "frames 3" fills directly.
  EXPECT_EQ(c[0].frames, 15);
  EXPECT_EQ(c[1].frames, 3);
  EXPECT_EQ(c[2].kind, ScriptOp::Tap);
  EXPECT_EQ(c[2].target, "//Menu/btnPlay");
  EXPECT_EQ(c[3].point.x, 10);
  EXPECT_EQ(c[3].point.y, 20.5f);
  EXPECT_EQ(c[4].kind, ScriptOp::Drag);
  EXPECT_EQ(c[4].point.y, 100);
  EXPECT_EQ(c[6].kind, ScriptOp::KeyBack);
  // The file name runs to the end of the line, so the space inside it needs no quotes.
  EXPECT_EQ(c[7].target, "out/a b.png");
  // The first space ends the path; everything after it is the expected text, including its own
  // spaces.
  EXPECT_EQ(c[8].target, "Canvas/Score");
  EXPECT_EQ(c[8].value, "Score: 10");
  // The expected value stays text, because the line does not say which type the stored pref has.
  EXPECT_EQ(c[11].value, "17");
  EXPECT_EQ(c[12].prefType, PrefType::Int);
  EXPECT_EQ(c[12].intValue, -17);
  EXPECT_EQ(c[13].prefType, PrefType::Float);
  EXPECT_EQ(c[13].floatValue, 0.5f);
  EXPECT_EQ(c[14].prefType, PrefType::String);
  EXPECT_EQ(c[14].value, "Ada Lovelace");
  // A dump without a path is legal and leaves the target empty, which stands for the whole tree.
  EXPECT_TRUE(c[17].target.empty());
  EXPECT_EQ(c[18].target, "//Menu");
  EXPECT_EQ(c[19].kind, ScriptOp::Quit);
  EXPECT_EQ(c[20].kind, ScriptOp::KeySpace);
  EXPECT_EQ(c[21].kind, ScriptOp::Swipe);
  // A swipe keeps its start in point and its end in point2; its 0.25 s becomes 15 frames just as
  // for wait.
  EXPECT_EQ(c[21].point, (Vec2{540, 1700}));
  EXPECT_EQ(c[21].point2, (Vec2{540, 200}));
  EXPECT_EQ(c[21].frames, 15);
  EXPECT_EQ(c[22].kind, ScriptOp::Wheel);
  EXPECT_EQ(c[22].point, (Vec2{540, 900}));
  EXPECT_EQ(c[22].steps, -3);
  // The script has one command per line and lines count from 1, so command i must come from line i
  // + 1.
  for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].line, static_cast<int>(i) + 1);
}

TEST(ScriptParser, KeysOfKeyboardPlay) {
  const Script s = ParseOk("key tab\nkey shift-tab\nkey enter\nkey backspace\nkey left\nkey right\nkey up\nkey down\n");
  // These eight keys share the kind KeyNav and differ only in navKey, unlike back and space, which
  // have kinds of their own. The order here must match the script above.
  const NavKey expected[] = {NavKey::Tab,  NavKey::BackTab, NavKey::Enter, NavKey::Backspace,
                             NavKey::Left, NavKey::Right,   NavKey::Up,    NavKey::Down};
  ASSERT_EQ(s.commands.size(), std::size(expected));
  for (size_t i = 0; i < s.commands.size(); ++i) {
    EXPECT_EQ(s.commands[i].kind, ScriptOp::KeyNav);
    EXPECT_EQ(s.commands[i].navKey, expected[i]);
  }
}

TEST(ScriptParser, CommentsBlankLinesAndLineEnds) {
  Script s = ParseOk(
      "\xEF\xBB\xBF# heading\r\n"
      "\r\n"
      "   # indented comment\n"
      "\t\n"
      "expect-text //Rank #1  \r\n"
      "  frames 2\t\n"
      "wait 1");  // no final newline
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].line, 5);
  // A # starts a comment only at the beginning of a line; after a path it is text. The trailing
  // spaces and the carriage return are trimmed away.
  EXPECT_EQ(s.commands[0].value, "#1");
  EXPECT_EQ(s.commands[1].line, 6);
  EXPECT_EQ(s.commands[1].frames, 2);
  EXPECT_EQ(s.commands[2].line, 7);
  EXPECT_EQ(s.commands[2].frames, 60);
}

TEST(ScriptParser, QuotedTextAndQuotedPaths) {
  struct Case {
    const char* line;
    const char* target;
    const char* value;
  };
  // Raw strings, so the parser itself sees the backslashes. Quotes count only when they enclose
  // the whole text: they keep edge spaces and allow an empty value, while a lone opening quote or
  // quotes in the middle stay as ordinary characters. A path or key needs quotes as soon as it
  // contains a space.
  const Case cases[] = {
      {R"(expect-text //A "")", "//A", ""},
      {R"(expect-text //A "  edge spaces  ")", "//A", "  edge spaces  "},
      {R"(expect-text //A "say \"hi\"\nback\\slash")", "//A", "say \"hi\"\nback\\slash"},
      {R"(expect-text //A "half quoted)", "//A", "\"half quoted"},
      {R"(expect-text //A a "b" c)", "//A", "a \"b\" c"},
      {R"(expect-text "//Handle Slide Area/Handle" x)", "//Handle Slide Area/Handle", "x"},
      {R"(set-pref "my key" string "")", "my key", ""},
      {R"(shot "shots/with space .png")", "shots/with space .png", ""},
  };
  for (const Case& c : cases) {
    Script s = ParseOk(c.line);
    ASSERT_EQ(s.commands.size(), 1u) << c.line;
    EXPECT_EQ(s.commands[0].target, c.target) << c.line;
    // A shot has its file name in target, so the value column of its row is not compared.
    if (s.commands[0].kind != ScriptOp::Shot) {
      EXPECT_EQ(s.commands[0].value, c.value) << c.line;
    }
  }
}

TEST(ScriptParser, BadLinesReportFileLineAndReason) {
  struct Case {
    const char* source;
    const char* error;  // expected prefix "t.zvs:LINE: " plus a part of the message
  };
  // One bad line rejects the whole script, even after good ones, as in the first case. Command
  // names are case-sensitive, a swipe's duration obeys the same rule as wait and gives the same
  // message, and numbers must use up the whole word, so "4px" fails.
  const Case cases[] = {
      {"frames 1\nwiggle //btnTap\n", "t.zvs:2: unknown command 'wiggle'"},
      {"Tap //a", "t.zvs:1: unknown command 'Tap'"},
      {"# c\n\ntap\n", "t.zvs:3: wrong number of arguments; usage: tap PATH"},
      {"tap //a //b", "t.zvs:1: wrong number of arguments; usage: tap PATH"},
      {"quit now", "t.zvs:1: wrong number of arguments; usage: quit"},
      {"dump //a //b", "t.zvs:1: wrong number of arguments"},
      {"press 1", "t.zvs:1: wrong number of arguments; usage: press X Y"},
      {"press 1 2 3", "t.zvs:1: wrong number of arguments"},
      {"swipe 1 2 3 4", "t.zvs:1: wrong number of arguments; usage: swipe X1 Y1 X2 Y2 SECONDS"},
      {"swipe 1 2 3 4 -1", "t.zvs:1: wait needs seconds >= 0"},
      {"wheel 1 2", "t.zvs:1: wrong number of arguments; usage: wheel X Y STEPS"},
      {"wheel 1 2 up", "t.zvs:1: 'up' is not a number"},
      {"expect-text //a", "t.zvs:1: wrong number of arguments; usage: expect-text PATH TEXT"},
      {"expect-pref Best", "t.zvs:1: wrong number of arguments"},
      {"set-pref Best int", "t.zvs:1: wrong number of arguments"},
      {"shot", "t.zvs:1: wrong number of arguments; usage: shot FILE"},
      {"wait soon", "t.zvs:1: 'soon' is not a number"},
      {"wait nan", "t.zvs:1: 'nan' is not a number"},
      {"wait -1", "t.zvs:1: wait needs seconds >= 0"},
      {"wait 1e30", "t.zvs:1: wait 1e30 is too long"},
      {"frames 1.5", "t.zvs:1: '1.5' is not a whole number"},
      {"frames -2", "t.zvs:1: frames needs a count >= 0"},
      {"drag 3 4px", "t.zvs:1: '4px' is not a number"},
      {"key home",
       "t.zvs:1: key must be one of back, space, tab, shift-tab, enter, backspace, left, right, up, down (got 'home')"},
      {"key", "t.zvs:1: wrong number of arguments; usage: key back|space|tab|shift-tab|enter|backspace|left|right|up|down"},
      {"set-pref Best bool 1", "t.zvs:1: set-pref type must be int, float or string (got 'bool')"},
      {"set-pref Best int 1.5", "t.zvs:1: '1.5' is not an int"},
      {"set-pref Best int 99999999999", "t.zvs:1: '99999999999' is not an int"},
      {"set-pref Vol float loud", "t.zvs:1: 'loud' is not a number"},
      {"tap Canvas//b", "t.zvs:1: bad path 'Canvas//b'"},
      {"tap //", "t.zvs:1: bad path '//'"},
      {"tap /Canvas", "t.zvs:1: bad path '/Canvas'"},
      {"expect-text \"//a b x", "t.zvs:1: unterminated quote"},
      {"expect-text \"//a\"b x", "t.zvs:1: text right after a closing quote"},
      {"expect-text //a \"x\"y\"", "t.zvs:1: unescaped quote inside quoted text"},
      {"expect-text //a \"tab\\t\"", "t.zvs:1: unknown escape \\t"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(c.source, "t.zvs", error)) << c.source;
    // rfind with position 0 can match only at the start, so this tests for a prefix. A case may
    // therefore leave out the end of a long message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.source << "\n  got: " << error;
  }
}

// Seeded garbage built from the pieces the parser cares about: it must answer, never crash.
TEST(ScriptParser, SurvivesGarbage) {
  // Pieces are joined without separators, so they form new words such as "tap1" as well as stray
  // quotes, broken escapes and a byte order mark in mid-text.
  const char* pieces[] = {"tap", "expect-text", "set-pref", "key", "wait", "press", "dump", " ", "  ", "\t",
                          "\"", "\\", "#", "/", "//", "1", "-2.5", "e9", "x", "\r", "\n", "\xEF\xBB\xBF", "int"};
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string source;
    int count = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < count; ++i) source += pieces[random() % std::size(pieces)];
    std::string error;
    std::optional<Script> script = ParseScript(source, "t.zvs", error);
    // Either outcome is fine for garbage; a refusal just has to name the file like any other
    // error.
    if (!script) {
      EXPECT_EQ(error.rfind("t.zvs:", 0), 0u) << source;
    }
  }
}

TEST(ScriptText, NumbersAndFloatFormatting) {
  int i = 0;
  float f = 0;
  EXPECT_TRUE(ParseIntText("+42", i));
  EXPECT_EQ(i, 42);
  // 2147483648 is one more than the largest 32-bit int, so overflow is refused instead of wrapped.
  // A second sign, a trailing space or a hex prefix fails too.
  for (const char* bad : {"", "+", "++1", "1 ", "0x10", "2147483648", "-"}) EXPECT_FALSE(ParseIntText(bad, i)) << bad;
  EXPECT_TRUE(ParseFloatText("-2.5e-1", f));
  EXPECT_EQ(f, -0.25f);
  // 1e99 is beyond the range of float, and infinity and nan are refused even when spelled out.
  for (const char* bad : {"", "inf", "nan", "1e99", "1,5", ".", "1.2.3"}) EXPECT_FALSE(ParseFloatText(bad, f)) << bad;
  // Exact equality is intended: FormatFloat must write enough digits for the very same float to be
  // read back.
  for (float v : {0.1f, 1.0f / 3.0f, -7.0f, 1e-20f, 123456.7f}) {
    ASSERT_TRUE(ParseFloatText(FormatFloat(v), f));
    EXPECT_EQ(f, v);
  }
  // Enough digits, but no more: not 0.100000001.
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(EscapeText("a\"b\\c\nd"), "a\\\"b\\\\c\\nd");
}

}  // namespace
}  // namespace zv
