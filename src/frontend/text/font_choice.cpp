/*
 * Cuts a line of UTF-32 text into clusters and gives each a font face. SplitClusters walks the
 * text once from left to right: StartsEmojiGrapheme decides whether the emoji rule or the
 * combining-mark rule finds the cluster's end, and Resolve then checks the preferred face against
 * the glyph coverage. Only the base code point is checked, so the marks after it have no influence
 * on the face.
 */
#include "frontend/text/font_choice.h"

#include <array>

namespace zv {

namespace {

// In Unicode terms: the zero width joiner, the variation selectors asking for text (15) and emoji
// (16) presentation, and the enclosing keycap mark.
constexpr char32_t kZwj = 0x200D, kVs15 = 0xFE0E, kVs16 = 0xFE0F, kKeycap = 0x20E3;

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsRegionalIndicator(char32_t c) { return In(c, 0x1F1E6, 0x1F1FF); }
bool IsKeycapBase(char32_t c) { return In(c, '0', '9') || c == '#' || c == '*'; }
bool IsIcon(char32_t c) { return In(c, 0xF000, 0xF2FF); }

// Parts of an emoji grapheme that follow its base.
bool IsEmojiExtender(char32_t c) {
  // The two ranges are the skin tone modifiers and the tag characters used in flags of regions.
  return c == kVs16 || c == kVs15 || c == kKeycap || In(c, 0x1F3FB, 0x1F3FF) || In(c, 0xE0020, 0xE007F);
}

// Non-spacing marks and joiners that belong to the character before them.
bool IsCombining(char32_t c) {
  return In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x0591, 0x05BD) || In(c, 0x05BF, 0x05C7) ||
         In(c, 0x0610, 0x061A) || In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) ||
         In(c, 0x06DF, 0x06E4) || In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED) || In(c, 0x08D3, 0x08E1) ||
         In(c, 0x08E3, 0x08FF) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) ||
         In(c, 0x20D0, 0x20FF) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) || In(c, 0xE0100, 0xE01EF);
}

FontFace LatinFace(bool bold) { return bold ? FontFace::Bold : FontFace::Regular; }
FontFace ArabicFace(bool bold) { return bold ? FontFace::ArabicBold : FontFace::ArabicRegular; }

// End of the emoji grapheme whose base is at `i`.
size_t EmojiGraphemeEnd(std::u32string_view t, size_t i) {
  // Flags are pairs of regional indicators, so four in a row make two flags and an odd one left
  // over stands alone.
  if (IsRegionalIndicator(t[i])) return i + 1 < t.size() && IsRegionalIndicator(t[i + 1]) ? i + 2 : i + 1;
  ++i;
  while (i < t.size()) {
    if (IsEmojiExtender(t[i])) {
      ++i;
    } else if (t[i] == kZwj && i + 1 < t.size()) {
      // A joiner takes the next code point with it, whatever that is: for 1F468 200D 1F469 the end
      // moves from 1 to 3. A joiner at the end of the text is not included.
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

bool StartsEmojiGrapheme(std::u32string_view t, size_t i) {
  char32_t c = t[i];
  char32_t next = i + 1 < t.size() ? t[i + 1] : 0;
  // Digits, # and * count as emoji only with a keycap mark, directly or after VS16; a plain "1"
  // stays text.
  if (IsKeycapBase(c))
    return next == kKeycap || (next == kVs16 && i + 2 < t.size() && t[i + 2] == kKeycap);
  // Tested before the base, so that a request for text presentation wins over an emoji code point.
  if (next == kVs15) return false;
  return IsEmojiBase(c) || (next == kVs16 && c != ' ');
}

// The preferred face when it has the glyph, else the first fallback that does.
TextCluster Resolve(size_t begin, size_t end, FontFace preferred, char32_t base, bool bold, IGlyphCoverage& coverage) {
  // Bold Arabic tries regular Arabic before any Latin face, which keeps the script's own design
  // when only the weight is lacking. Faces may appear twice in the list; a repeat only asks the
  // same question again.
  const std::array<FontFace, 7> order = {preferred,          preferred == FontFace::ArabicBold ? FontFace::ArabicRegular : preferred,
                                         LatinFace(bold),    FontFace::Regular,
                                         ArabicFace(bold),   FontFace::Emoji,
                                         FontFace::Icons};
  for (FontFace face : order)
    if (coverage.Provides(face, base)) return {begin, end, face, true};
  // Keeps the preferred face, so the cluster still has one to be measured with.
  return {begin, end, preferred, false};
}

}  // namespace

bool IsArabicScript(char32_t c) {
  return In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
         In(c, 0xFE70, 0xFEFF);
}

bool IsEmojiBase(char32_t c) {
  return In(c, 0x1F000, 0x1FAFF) || In(c, 0x2600, 0x27BF) || In(c, 0x2300, 0x23FF) || In(c, 0x2B00, 0x2BFF) ||
         c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

FontFace PreferredFace(char32_t c, bool bold) {
  if (IsArabicScript(c)) return ArabicFace(bold);
  if (IsIcon(c)) return FontFace::Icons;
  if (IsEmojiBase(c)) return FontFace::Emoji;
  return LatinFace(bold);
}

std::vector<TextCluster> SplitClusters(std::u32string_view text, bool bold, IGlyphCoverage& coverage) {
  std::vector<TextCluster> clusters;
  size_t i = 0;
  // Each pass takes at least one code point, so the loop ends and the clusters join without gaps.
  while (i < text.size()) {
    const size_t begin = i;
    const char32_t base = text[i];
    FontFace preferred;
    if (StartsEmojiGrapheme(text, i)) {
      i = EmojiGraphemeEnd(text, i);
      preferred = FontFace::Emoji;
    } else {
      // The base is stepped over unchecked, so a line that begins with a combining mark still
      // yields a cluster.
      for (++i; i < text.size() && IsCombining(text[i]); ++i) {}
      preferred = PreferredFace(base, bold);
      if (preferred == FontFace::Emoji) preferred = LatinFace(bold);  // text presentation (VS15)
      // A space keeps the face of the text before it, so a run of one script stays one piece.
      if (base == ' ' && !clusters.empty() && IsTextFace(clusters.back().face)) preferred = clusters.back().face;
    }
    clusters.push_back(Resolve(begin, i, preferred, base, bold, coverage));
  }
  return clusters;
}

}  // namespace zv
