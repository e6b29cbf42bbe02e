#include "platform/ui/rich_text.h"

#include <optional>

namespace zv {

namespace {

enum class TagKind : uint8_t { BoldOpen, BoldClose, ColorOpen, ColorClose };

struct Token {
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
  return Color::Hex(v, hex.size() == 8);
}

// A tag token at the start of `s` (which begins with '<'), if it is one we understand.
constexpr size_t kLongestTag = sizeof("<color=#RRGGBBAA>") - 1;

std::optional<Token> ParseTag(std::string_view s) {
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
    ++i;
  }
  flushLiteral(text.size());
  return tokens;
}

bool Closes(TagKind open, TagKind close) {
  return (open == TagKind::BoldOpen && close == TagKind::BoldClose) ||
         (open == TagKind::ColorOpen && close == TagKind::ColorClose);
}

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
    if (!t.isTag || !t.matched) {
      Append(runs, t.text, boldDepth, colors);
      continue;
    }
    switch (t.kind) {
      case TagKind::BoldOpen: ++boldDepth; break;
      case TagKind::BoldClose: --boldDepth; break;
      case TagKind::ColorOpen: colors.push_back(t.color); break;
      case TagKind::ColorClose: colors.pop_back(); break;
    }
  }
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

}  // namespace zv
