/*
 * Reads level files into records and writes them back as JSON text. ParseLevelMeta bounds and
 * parses the whole text, then passes each entry to ParseRecord, which fills the fields and ends
 * with CheckLevelRecord. The helpers report failure as a reason string, empty meaning success, and
 * the first reason found refuses the whole file. SerializeLevelMeta writes the keys that the
 * readers look up, so a renamed key must change on both sides.
 */
#include "games/wordsearch/rules/word_search_level.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/services/json_records.h"

namespace zv::wordsearch {

namespace {

using nlohmann::json;

// Room for kMaxSide = 16 code points at the UTF-8 maximum of 4 bytes each, so valid text that fits
// the grid also fits this limit.
constexpr std::size_t kMaxWordBytes = 64;

// Stores the reason if the caller wants one and returns the empty result, so a failure is a single
// return statement.
std::optional<LevelMeta> Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

// Code points in `s` (continuation bytes are not counted).
std::size_t CodePoints(std::string_view s) {
  // Continuation bytes have the form 10xxxxxx; the bytes C3 A9 add 1 and 0, one code point.
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Empty on success; the strings of `key` (a missing key reads as an empty list).
std::string ReadStrings(const json& record, const char* key, std::vector<std::string>& out) {
  const auto it = record.find(key);
  if (it == record.end()) return {};
  if (!it->is_array()) return std::string("\"") + key + "\" is not an array";
  for (const json& value : *it) {
    // Numbers and other values are refused, not converted; strings read before the bad one stay in
    // `out`.
    if (!value.is_string()) return std::string("\"") + key + "\" holds " + JsonExcerpt(value);
    out.push_back(value.get<std::string>());
  }
  return {};
}

// Only the shape is checked here; the range 0..1 is left to CheckLevelRecord.
std::string ReadColors(const json& record, std::vector<Rgba>& out) {
  const json& colors = JsonArray(record, "color");
  for (const json& c : colors) {
    if (!c.is_object()) return "colour " + JsonExcerpt(c) + " is not an object";
    out.push_back({JsonFloat(c, "r"), JsonFloat(c, "g"), JsonFloat(c, "b"), JsonFloat(c, "a", 1)});
  }
  return {};
}

// Names are not matched against the bank, so a word without a hint is accepted and
// LevelPlay::TakeHint returns nullopt for it.
std::string ReadHints(const json& record, std::vector<HintRecord>& out) {
  for (const json& h : JsonArray(record, "wordForHint")) {
    if (!h.is_object()) return "hint record " + JsonExcerpt(h) + " is not an object";
    HintRecord hint;
    hint.name = JsonString(h, "name");
    hint.xVal = JsonFloat(h, "xVal");
    hint.yVal = JsonFloat(h, "yVal");
    hint.width = JsonFloat(h, "width", 100);
    hint.height = JsonFloat(h, "height", 100);
    hint.rotationX = JsonFloat(h, "rotationX");
    hint.rotationY = JsonFloat(h, "rotationY");
    hint.rotationZ = JsonFloat(h, "rotationZ");
    out.push_back(std::move(hint));
  }
  return {};
}

std::string ParseRecord(const json& entry, LevelRecord& out) {
  if (!entry.is_object()) return "not an object";
  out.levelId = JsonInt(entry, "levelId");
  out.column = JsonInt(entry, "column");
  out.rows = JsonInt(entry, "rows");
  // The member's own initial value is passed as the fallback, which keeps the defaults in
  // LevelRecord alone.
  out.lineWidth = JsonFloat(entry, "lineWidth", out.lineWidth);
  out.horizontal_Vertical_Pos = JsonFloat(entry, "horizontal_Vertical_Pos", out.horizontal_Vertical_Pos);
  out.diagonalPos = JsonFloat(entry, "diagonalPos", out.diagonalPos);
  // All five readers run, in the order written, before the loop looks at the first reason. A
  // failed record is therefore partly filled, and the caller drops it.
  for (std::string reason : {ReadStrings(entry, "words", out.words),
                             ReadStrings(entry, "wordNotInMatchList", out.wordNotInMatchList),
                             ReadStrings(entry, "charText", out.charText), ReadColors(entry, out.color),
                             ReadHints(entry, out.wordForHint)})
    if (!reason.empty()) return reason;
  return CheckLevelRecord(out);
}

bool UnitInterval(float v) { return std::isfinite(v) && v >= 0 && v <= 1; }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Keeps four significant digits: 382.8427 is written as 382.8. Reading a file back can thus give
// slightly different floats, which LineOfHint tolerates.
void AppendFloat(std::string& out, float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", static_cast<double>(v));
  out += buffer;
}

// Starts with a comma, so another field of the same object must already be written. dump() adds
// the quotes and escapes, and throws on text that is not valid UTF-8.
void AppendStrings(std::string& out, const char* key, const std::vector<std::string>& values) {
  out += std::string(", \"") + key + "\": [";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + json(values[i]).dump();
  out += ']';
}

}  // namespace

std::string CheckLevelRecord(const LevelRecord& r) {
  // The sides are bounded first, which keeps CellCount at 256 or less for the tests below.
  if (r.column < kMinSide || r.column > kMaxSide || r.rows < kMinSide || r.rows > kMaxSide)
    return "a grid of " + std::to_string(r.column) + " x " + std::to_string(r.rows) + " cells, outside " +
           std::to_string(kMinSide) + ".." + std::to_string(kMaxSide);
  if (static_cast<int>(r.charText.size()) < r.CellCount())
    return std::to_string(r.charText.size()) + " letters for " + std::to_string(r.CellCount()) + " cells";
  // The byte limit is needed as well, since CodePoints would count one lead byte followed by any
  // number of continuation bytes as 1. Letters beyond the last cell are checked too.
  for (const std::string& letter : r.charText)
    if (CodePoints(letter) != 1 || letter.size() > 4) return "letter " + Quoted(letter) + " is not one character";
  if (r.words.empty()) return "no words to find";
  // A diagonal has no more cells than the shorter side, so the longer side is the limit: 8 for a
  // grid of 5 x 8.
  const int longest = std::max(r.column, r.rows);
  for (const std::vector<std::string>* list : {&r.words, &r.wordNotInMatchList})
    for (const std::string& w : *list)
      if (w.empty() || w.size() > kMaxWordBytes || static_cast<int>(CodePoints(w)) > longest)
        return "word " + Quoted(w.substr(0, kMaxWordBytes)) + " does not fit the grid";
  // LevelPlay::Compare uses up one colour for each bank word found, so a shorter palette would run
  // out before the level is complete. Spare colours are accepted.
  if (r.color.size() < r.words.size())
    return std::to_string(r.color.size()) + " colours for " + std::to_string(r.words.size()) + " words";
  for (const Rgba& c : r.color)
    if (!UnitInterval(c.r) || !UnitInterval(c.g) || !UnitInterval(c.b) || !UnitInterval(c.a))
      return "a colour outside 0..1";
  return {};
}

std::optional<LevelMeta> ParseLevelMeta(std::string_view text, std::string* error) {
  try {
    JsonLimits limits;
    limits.maxBytes = kMaxLevelFileBytes;
    // A JSON value takes at least one byte, so the byte limit already covers the number of values.
    limits.maxValues = kMaxLevelFileBytes;
    limits.maxStringBytes = 256;
    json root;
    std::string problem;
    if (!ParseBoundedJson(text, limits, root, problem)) return Refuse(error, problem);
    if (!root.is_object()) return Refuse(error, "not a level file: the top level is not an object");
    const auto levels = root.find("levelData");
    if (levels == root.end() || !levels->is_array()) return Refuse(error, "not a level file: no \"levelData\" array");
    if (levels->empty()) return Refuse(error, "not a level file: no levels");
    if (levels->size() > static_cast<std::size_t>(kMaxLevels))
      return Refuse(error, "not a level file: more than " + std::to_string(kMaxLevels) + " levels");
    LevelMeta meta;
    meta.levelData.reserve(levels->size());
    for (std::size_t i = 0; i < levels->size(); ++i) {
      LevelRecord record;
      // A bad record cannot just be skipped: position is the level index, and later levels would
      // move down. The message counts from 1, so index 0 reads "level 1".
      if (std::string reason = ParseRecord((*levels)[i], record); !reason.empty())
        return Refuse(error, "level " + std::to_string(i + 1) + ": " + reason);
      meta.levelData.push_back(std::move(record));
    }
    return meta;
  } catch (const std::exception& e) {  // allocation or conversion errors: refuse, never throw out
    return Refuse(error, std::string("not a level file: ") + e.what());
  }
}

// Writes the records without checking them. An empty list gives a well-formed file that
// ParseLevelMeta refuses for having no levels.
std::string SerializeLevelMeta(const LevelMeta& meta) {
  std::string out = "{\"levelData\": [\n";
  for (std::size_t i = 0; i < meta.levelData.size(); ++i) {
    const LevelRecord& r = meta.levelData[i];
    out += "{\"levelId\": " + std::to_string(r.levelId) + ", \"column\": " + std::to_string(r.column) +
           ", \"rows\": " + std::to_string(r.rows);
    AppendStrings(out, "words", r.words);
    out += ", \"color\": [";
    for (std::size_t c = 0; c < r.color.size(); ++c) {
      out += c ? ", {\"r\": " : "{\"r\": ";
      AppendFloat(out, r.color[c].r);
      out += ", \"g\": ";
      AppendFloat(out, r.color[c].g);
      out += ", \"b\": ";
      AppendFloat(out, r.color[c].b);
      out += ", \"a\": ";
      AppendFloat(out, r.color[c].a);
      out += '}';
    }
    out += ']';
    AppendStrings(out, "wordNotInMatchList", r.wordNotInMatchList);
    out += ", \"lineWidth\": ";
    AppendFloat(out, r.lineWidth);
    out += ", \"horizontal_Vertical_Pos\": ";
    AppendFloat(out, r.horizontal_Vertical_Pos);
    out += ", \"diagonalPos\": ";
    AppendFloat(out, r.diagonalPos);
    AppendStrings(out, "charText", r.charText);
    out += ", \"wordForHint\": [";
    for (std::size_t h = 0; h < r.wordForHint.size(); ++h) {
      const HintRecord& hint = r.wordForHint[h];
      out += (h ? ", {\"name\": " : "{\"name\": ") + json(hint.name).dump();
      // These keys must match the ones ReadHints looks up.
      const std::pair<const char*, float> fields[] = {{"xVal", hint.xVal},           {"yVal", hint.yVal},
                                                      {"width", hint.width},         {"height", hint.height},
                                                      {"rotationX", hint.rotationX}, {"rotationY", hint.rotationY},
                                                      {"rotationZ", hint.rotationZ}};
      for (const auto& [key, value] : fields) {
        out += std::string(", \"") + key + "\": ";
        AppendFloat(out, value);
      }
      out += '}';
    }
    // Closes the hint array and the record; the last record takes no comma, as JSON allows no
    // trailing one.
    out += i + 1 < meta.levelData.size() ? "]},\n" : "]}\n";
  }
  out += "]}\n";
  return out;
}

}  // namespace zv::wordsearch
