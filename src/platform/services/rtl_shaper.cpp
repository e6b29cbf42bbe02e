/*
 * Converts logical text to shaped visual order with FriBidi. Shape works on UTF-8: it returns
 * early when there is nothing right-to-left, otherwise decodes, passes each line to ShapeLine and
 * encodes the joined result. ShapeLine runs the FriBidi stages on parallel arrays with one entry
 * per code point, each stage reading what earlier ones wrote. If a stage fails, the line comes
 * back in logical order.
 */
#include "platform/services/rtl_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/services/utf8.h"

namespace zv {
namespace {

// fribidi_shape_arabic leaves this filler where two letters merged into a ligature.
constexpr char32_t kLigatureFiller = 0xFEFF;

// Arabic-Indic digits have their own type (AN) and are not listed, so a line holding just digits
// is left alone.
bool IsRtlType(FriBidiCharType type) {
  return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RLE ||
         type == FRIBIDI_TYPE_RLO || type == FRIBIDI_TYPE_RLI;
}

bool HasRtl(std::u32string_view line) {
  return std::any_of(line.begin(), line.end(), [](char32_t c) {
    return IsRtlType(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)));
  });
}

// Fills the map with the identity, so callers can use it the same way whether or not the line was
// reordered.
std::u32string Unchanged(std::u32string_view logical, std::vector<std::size_t>* map) {
  if (map) {
    map->resize(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) (*map)[i] = i;
  }
  return std::u32string(logical);
}

}  // namespace

std::u32string RtlShaper::ShapeLine(std::u32string_view logical, std::vector<std::size_t>* visualToLogical) {
  // FriBidi takes lengths as a signed index type, so a longer line is returned as is rather than
  // having its length narrowed.
  if (!HasRtl(logical) ||
      logical.size() > static_cast<std::size_t>(std::numeric_limits<FriBidiStrIndex>::max())) {
    return Unchanged(logical, visualToLogical);
  }
  const auto length = static_cast<FriBidiStrIndex>(logical.size());
  std::vector<FriBidiChar> text(logical.begin(), logical.end());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiArabicProp> joining(text.size());

  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  FriBidiParType base = FRIBIDI_PAR_RTL;
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  // Zero signals failure; success gives the highest level plus one. The bracket types let paired
  // brackets take the direction of the text around them.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                          levels.data()) == 0) {
    return Unchanged(logical, visualToLogical);
  }
  fribidi_get_joining_types(text.data(), length, joining.data());
  // Joining needs the levels from above, and it rewrites the joining types that fribidi_shape then
  // uses to pick letter forms. Shaping edits text in place without changing its length, so the
  // arrays stay aligned.
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  fribidi_shape(flags, levels.data(), length, joining.data(), text.data());
  std::vector<FriBidiStrIndex> map(text.size());
  // Starts as the identity; fribidi_reorder_line permutes it together with text, so afterwards
  // map[i] is the logical index of the character at visual position i.
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
  if (fribidi_reorder_line(flags, types.data(), length, 0, base, levels.data(), text.data(),
                           map.data()) == 0) {
    return Unchanged(logical, visualToLogical);
  }
  std::u32string visual;
  visual.reserve(text.size());
  if (visualToLogical) visualToLogical->clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skipped in the text and the map alike, so a lam-alef pair yields one code point and one map
    // entry.
    if (text[i] == kLigatureFiller) continue;
    visual += static_cast<char32_t>(text[i]);
    if (visualToLogical) visualToLogical->push_back(static_cast<std::size_t>(map[i]));
  }
  return visual;
}

std::string RtlShaper::Shape(std::string_view utf8) {
  if (!ContainsRtl(utf8)) return std::string(utf8);
  const std::u32string text = DecodeUtf8(utf8);
  std::u32string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(U'\n', start);
    // Newlines stay outside the shaped line, so reordering cannot move them. For "a\nb", end is 1
    // and the line is "a"; then start is 2, end is npos and the rest, "b", is the last line. A
    // trailing newline gives an empty last line.
    const std::u32string_view line =
        std::u32string_view(text).substr(start, end == std::u32string::npos ? end : end - start);
    result += ShapeLine(line);
    if (end == std::u32string::npos) break;
    result += U'\n';
    start = end + 1;
  }
  return EncodeUtf8(result);
}

bool RtlShaper::ContainsRtl(std::string_view utf8) {
  // ASCII never holds RTL characters: skip decoding for the common case.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return false;
  }
  return HasRtl(DecodeUtf8(utf8));
}

bool RtlShaper::ContainsRtl(std::u32string_view text) { return HasRtl(text); }

}  // namespace zv
