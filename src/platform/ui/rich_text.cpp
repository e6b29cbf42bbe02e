/*
 * Converts text with bold and colour tags to runs of uniform style and back. Parsing takes three
 * passes: Tokenize separates literals from recognised tags, MatchTags marks the pairs that nest
 * properly, and ParseRichText walks the tokens with a bold depth and a colour stack. ShapeRichText
 * builds on those runs to carry each character's style through right-to-left reordering, then
 * composes tagged text again.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/services/rtl_shaper.h"
#include "platform/services/utf8.h"

namespace zv {

namespace {

enum class TagKind : uint8_t { BoldOpen, BoldClose, ColorOpen, ColorClose };

struct Token {
  // A view into the parsed string, which must outlive the tokens; runs get their own copy.
  std::string_view text;
  bool isTag = false;
  TagKind kind = TagKind::BoldOpen;
  Color color;
  bool matched = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t v = 0;
  for (char c : hex) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  // Eight digits fill v exactly, so it cannot overflow. The flag tells the two lengths apart,
  // which the number alone could not.
  return Color::Hex(v, hex.size() == 8);
}

// A tag token at the start of `s` (which begins with '<'), if it is one we understand.
constexpr size_t kLongestTag = sizeof("<color=#RRGGBBAA>") - 1;

std::optional<Token> ParseTag(std::string_view s) {
  // Looking no further than the longest tag keeps the cost of a stray opening bracket constant,
  // however long the text after it.
  size_t close = s.substr(0, kLongestTag).find('>');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = s.substr(0, close + 1);
  std::string_view body = tag.substr(1, tag.size() - 2);
  Token t;
  t.text = tag;
  t.isTag = true;
  if (body == "b") t.kind = TagKind::BoldOpen;
  else if (body == "/b") t.kind = TagKind::BoldClose;
  else if (body == "/color") t.kind = TagKind::ColorClose;
  else if (body.substr(0, 7) == "color=#") {
    auto c = ParseHexColor(body.substr(7));
    if (!c) return std::nullopt;
    t.kind = TagKind::ColorOpen;
    t.color = *c;
  } else {
    return std::nullopt;
  }
  return t;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t literalStart = 0, i = 0;
  auto flushLiteral = [&](size_t end) {
    // Skips the empty stretch between adjacent tags and at either end of the text.
    if (end <= literalStart) return;
    Token literal;
    literal.text = text.substr(literalStart, end - literalStart);
    tokens.push_back(literal);
  };
  while (i < text.size()) {
    if (text[i] == '<') {
      if (auto tag = ParseTag(text.substr(i))) {
        flushLiteral(i);
        tokens.push_back(*tag);
        i += tag->text.size();
        literalStart = i;
        continue;
      }
    }
    // An opening bracket that starts no known tag also lands here and stays part of the literal.
    ++i;
  }
  flushLiteral(text.size());
  return tokens;
}

bool Closes(TagKind open, TagKind close) {
  return (open == TagKind::BoldOpen && close == TagKind::BoldClose) ||
         (open == TagKind::ColorOpen && close == TagKind::ColorClose);
}

// Pairs tags with a stack on which only the innermost open tag can be closed. For bold-open,
// colour-open, x, bold-close, colour-close, the bold-close meets the colour on top and stays
// unmatched, the colour pair matches, and the bold-open is left over; both bold tags then show as
// text.
void MatchTags(std::vector<Token>& tokens) {
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (!t.isTag) continue;
    if (t.kind == TagKind::BoldOpen || t.kind == TagKind::ColorOpen) {
      open.push_back(i);
    } else if (!open.empty() && Closes(tokens[open.back()].kind, t.kind)) {
      tokens[open.back()].matched = true;
      t.matched = true;
      open.pop_back();
    }
  }
}

void Append(std::vector<TextRun>& runs, std::string_view text, int boldDepth, const std::vector<Color>& colors) {
  if (text.empty()) return;
  TextRun style;
  style.bold = boldDepth > 0;
  style.hasColor = !colors.empty();
  if (style.hasColor) style.color = colors.back();
  if (!runs.empty()) {
    TextRun& last = runs.back();
    // Text in the same style extends the last run, so neighbouring runs always differ in style.
    // Colours are compared only when both runs have one.
    if (last.bold == style.bold && last.hasColor == style.hasColor && (!style.hasColor || last.color == style.color)) {
      last.text.append(text);
      return;
    }
  }
  style.text.assign(text);
  runs.push_back(std::move(style));
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  int boldDepth = 0;
  std::vector<Color> colors;
  for (const Token& t : tokens) {
    // Unmatched tags are kept as visible text, in the style in force at that point.
    if (!t.isTag || !t.matched) {
      Append(runs, t.text, boldDepth, colors);
      continue;
    }
    switch (t.kind) {
      case TagKind::BoldOpen: ++boldDepth; break;
      case TagKind::BoldClose: --boldDepth; break;
      case TagKind::ColorOpen: colors.push_back(t.color); break;
      // Cannot pop an empty stack: only matched tags get here, and each matched close follows its
      // own open. Popping brings back the enclosing colour.
      case TagKind::ColorClose: colors.pop_back(); break;
    }
  }
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Only matched tags disappear, because the unmatched ones are part of the run text.
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

namespace {

std::string HexColor(Color c) {
  // Clamping keeps each channel to two hex digits, so eight digits and the terminator fit in the
  // buffer. A channel of 0.5 gives 127.5, rounded to 128 and written as 80.
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char buf[10];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

}  // namespace

std::string ComposeRichText(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) {
    if (r.hasColor) out += "<color=#" + HexColor(r.color) + ">";
    if (r.bold) out += "<b>";
    out += r.text;
    // Closed in the reverse order of opening, as MatchTags pairs only properly nested tags.
    if (r.bold) out += "</b>";
    if (r.hasColor) out += "</color>";
  }
  return out;
}

std::string ShapeRichText(std::string_view text) {
  if (!RtlShaper::ContainsRtl(text)) return std::string(text);
  const std::vector<TextRun> runs = ParseRichText(text);
  // A single run may still come from tagged text, such as a string that is bold throughout, so the
  // comparison also checks that no tag was removed.
  if (runs.size() <= 1 && StripRichText(text) == text) return RtlShaper::Shape(text);
  // Logical text of all runs with the run index of every code point.
  std::u32string logical;
  std::vector<std::size_t> styleOf;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::u32string part = DecodeUtf8(runs[r].text);
    logical += part;
    // One entry per code point, keeping styleOf the same length as logical so that one index
    // serves both.
    styleOf.insert(styleOf.end(), part.size(), r);
  }
  std::vector<TextRun> shaped;
  auto append = [&](char32_t c, std::size_t style) {
    const TextRun& from = runs[style];
    // Starts a new run wherever the style changes in visual order, so one logical run may end up
    // split into several.
    if (shaped.empty() || shaped.back().bold != from.bold || shaped.back().hasColor != from.hasColor ||
        (from.hasColor && !(shaped.back().color == from.color))) {
      TextRun run = from;
      run.text.clear();
      shaped.push_back(std::move(run));
    }
    shaped.back().text += EncodeUtf8(std::u32string_view(&c, 1));
  };
  std::vector<std::size_t> map;
  std::size_t start = 0;
  for (;;) {
    // Each line is shaped on its own so that no character moves across a line break. The break is
    // then added back in its own style.
    const std::size_t end = logical.find(U'\n', start);
    const std::size_t stop = end == std::u32string::npos ? logical.size() : end;
    const std::u32string visual = RtlShaper::ShapeLine(std::u32string_view(logical).substr(start, stop - start), &map);
    // map gives, for each shaped character, its source position within the line; adding start
    // turns that into an index into styleOf.
    for (std::size_t i = 0; i < visual.size(); ++i) append(visual[i], styleOf[start + map[i]]);
    if (end == std::u32string::npos) break;
    append(U'\n', styleOf[end]);
    start = end + 1;
  }
  return ComposeRichText(shaped);
}

}  // namespace zv
