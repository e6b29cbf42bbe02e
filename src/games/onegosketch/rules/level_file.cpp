/*
 * Converts between level file text and Picture values. Reading goes from the outside in: the
 * bounded reader limits the raw text, ParseLevelFile walks the levels, and ParseLevel hands each
 * list to its own parser. The inner parsers return a reason as text, where empty means success,
 * and the outer layer puts the level in front, as in "level 2: point 3 [..] is not [x, y]". The
 * first problem ends the parse, and no partial list is returned. SerializeLevelFile writes the
 * same layout back.
 */
#include "games/onegosketch/rules/level_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/services/json_records.h"

namespace zv::onegosketch {

namespace {

using nlohmann::json;

// Takes JSON integers only: 3 passes, while 3.0 is stored as a floating-point value and is
// refused. The range is tested on the wide type so that the cast to int cannot lose digits.
// Whether the number names an existing point is not tested here.
std::optional<int> SmallInt(const json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  const long long n = v.get<long long>();
  if (n < -100000 || n > 100000) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<float> Coordinate(const json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // Tested as a double, before narrowing to float. The limit is far wider than the board, so a
  // point outside 0..kBoardSize still parses.
  if (!std::isfinite(d) || std::fabs(d) > 1e6) return std::nullopt;
  return static_cast<float>(d);
}

// A JSON array of exactly two values, or null.
const json* Pair(const json& v) { return v.is_array() && v.size() == 2 ? &v : nullptr; }

std::optional<std::uint32_t> ParseColor(const json& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  // from_chars stops at the first character that is not a hex digit and still reports success, so
  // the end position must be checked too: "E4572G" stops before the G. The length test refuses
  // short forms such as "E4572" and keeps the value within 24 bits.
  if (s.size() != 6 || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// A capped list of [a, b] pairs, each read by `read` (false: not such a pair), named `what` in
// messages ("point" → "no \"points\" array", "point 3 [..] is not [x, y]").
template <typename Read>
std::string ParsePairList(const json& list, const std::string& what, int cap, const char* shape, Read read) {
  if (!list.is_array()) return "no \"" + what + "s\" array";
  if (list.size() > static_cast<std::size_t>(cap))
    return std::to_string(list.size()) + " " + what + "s, more than " + std::to_string(cap);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json* pair = Pair(list[i]);
    // Positions in messages count from 1, which for points is also the point's number.
    if (!pair || !read((*pair)[0], (*pair)[1]))
      return what + " " + std::to_string(i + 1) + " " + JsonExcerpt(list[i]) + " is not " + shape;
  }
  return {};
}

std::string ParsePoints(const json& list, Picture& out) {
  return ParsePairList(list, "point", kMaxPoints, "[x, y]", [&](const json& a, const json& b) {
    const std::optional<float> x = Coordinate(a), y = Coordinate(b);
    // A point is stored only when both halves parse; the caller gives up on the first false, so
    // later points cannot shift to a wrong number.
    if (x && y) out.points.push_back({*x, *y});
    return x && y;
  });
}

std::string ParseSegments(const json& list, Picture& out) {
  return ParsePairList(list, "segment", kMaxSegments, "[point, point]", [&](const json& a, const json& b) {
    const std::optional<int> p = SmallInt(a), q = SmallInt(b);
    if (p && q) out.segments.push_back({*p, *q});
    return p && q;
  });
}

std::string ParseHints(const json& list, Picture& out) {
  if (!list.is_array() || list.size() != static_cast<std::size_t>(kHintPartCount)) return "no \"hints\" array of 4 parts";
  for (std::size_t k = 0; k < list.size(); ++k) {
    const json& part = list[k];
    // A stroke over kMaxSegments segments visits one point more than that, so 161 entries is the
    // most a single part could need.
    if (!part.is_array() || part.size() > static_cast<std::size_t>(kMaxSegments) + 1) return "hint part " + std::to_string(k + 1) + " is not a short array";
    for (const json& entry : part) {
      const json* pair = Pair(entry);
      const std::optional<int> point = pair ? SmallInt((*pair)[0]) : std::nullopt;
      const std::optional<int> number = pair ? SmallInt((*pair)[1]) : std::nullopt;
      if (!point || !number) return "hint part " + std::to_string(k + 1) + " entry " + JsonExcerpt(entry) + " is not [point, number]";
      // Both lists grow together, which keeps them the same length; code that reads a part pairs
      // them by index.
      out.hints[k].points.push_back(*point);
      out.hints[k].numbers.push_back(*number);
    }
  }
  return {};
}

std::string ParseLevel(const json& entry, int expectedNo, Picture& out) {
  if (!entry.is_object()) return "not an object";
  const auto no = entry.find("no");
  const std::optional<int> number = no == entry.end() ? std::nullopt : SmallInt(*no);
  if (!number) return "no level number \"no\"";
  // The position in the array decides the number: a second entry with "no": 3 is refused because 2
  // was expected.
  if (*number != expectedNo) return "numbered " + std::to_string(*number) + " where " + std::to_string(expectedNo) + " was expected";
  out.name = JsonString(entry, "name");
  const auto color = entry.find("color");
  const std::optional<std::uint32_t> rgb = color == entry.end() ? std::nullopt : ParseColor(*color);
  if (!rgb) return "no colour \"color\" of six hex digits";
  out.color = *rgb;
  // Stands in for a missing key. Being null, it fails the array test in the list parsers, so an
  // absent list gives the same message as one of the wrong type. It has to outlive the references
  // that field returns.
  const json none;
  const auto field = [&](const char* key) -> const json& {
    const auto it = entry.find(key);
    return it == entry.end() ? none : *it;
  };
  // Each parser appends to out, and the first reason found is returned at once; the half-filled
  // picture is then discarded by the caller.
  if (std::string e = ParsePoints(field("points"), out); !e.empty()) return e;
  if (std::string e = ParseSegments(field("segments"), out); !e.empty()) return e;
  return ParseHints(field("hints"), out);
}

std::optional<std::vector<Picture>> Refuse(std::string* error, std::string reason) {
  // The error pointer is optional. Returning nullopt from here lets callers report and leave in
  // one statement.
  if (error) *error = std::move(reason);
  return std::nullopt;
}

std::string Number(float v) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros: 2.5 is written as 2.5, and
  // 3.14159265 as 3.14159.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// Caps of the format: its size, one value per byte at most, and only short names as strings.
JsonLimits LevelFileLimits() {
  JsonLimits limits;
  limits.maxBytes = limits.maxValues = kMaxLevelFileBytes;
  limits.maxStringBytes = 64;
  return limits;
}

}  // namespace

std::optional<std::vector<Picture>> ParseLevelFile(std::string_view text, std::string* error) {
  try {
    json root;
    if (std::string problem; !ParseBoundedJson(text, LevelFileLimits(), root, problem)) return Refuse(error, problem);
    if (!root.is_object()) return Refuse(error, "not a level file: the top level is not an object");
    const auto levels = root.find("levels");
    if (levels == root.end() || !levels->is_array()) return Refuse(error, "not a level file: no \"levels\" array");
    if (levels->size() > static_cast<std::size_t>(kMaxLevels))
      return Refuse(error, "not a level file: " + std::to_string(levels->size()) + " levels, more than " + std::to_string(kMaxLevels));
    std::vector<Picture> out;
    for (std::size_t i = 0; i < levels->size(); ++i) {
      // A fresh picture for each level, since the parsers append to its lists and do not clear
      // them.
      Picture picture;
      if (std::string reason = ParseLevel((*levels)[i], static_cast<int>(i) + 1, picture); !reason.empty())
        return Refuse(error, "level " + std::to_string(i + 1) + ": " + reason);
      out.push_back(std::move(picture));
    }
    return out;
  } catch (const std::exception& e) {  // allocation or iterator errors: refuse, never throw out
    return Refuse(error, std::string("not a level file: ") + e.what());
  }
}

std::string SerializeLevelFile(const std::vector<Picture>& levels) {
  std::string out = "{\"levels\": [\n";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Picture& p = levels[i];
    char color[8];
    // The mask limits the text to six digits, which with the terminator fit the buffer and match
    // what ParseColor demands; 0x1FF becomes 0001FF.
    std::snprintf(color, sizeof color, "%06X", p.color & 0xFFFFFFu);
    // Levels are numbered by position, as the reader requires. The name goes through the JSON
    // library so that quotes and backslashes in it are escaped.
    out += "{\"no\": " + std::to_string(i + 1) + ", \"name\": " + json(p.name).dump() + ", \"color\": \"" + color + "\",\n \"points\": [";
    for (std::size_t k = 0; k < p.points.size(); ++k)
      out += (k ? ", [" : "[") + Number(p.points[k].x) + ", " + Number(p.points[k].y) + "]";
    out += "],\n \"segments\": [";
    for (std::size_t k = 0; k < p.segments.size(); ++k)
      out += (k ? ", [" : "[") + std::to_string(p.segments[k].a) + ", " + std::to_string(p.segments[k].b) + "]";
    out += "],\n \"hints\": [";
    for (std::size_t h = 0; h < p.hints.size(); ++h) {
      out += h ? ", [" : "[";
      // The loop runs over points and reads numbers at the same index, so each part needs at least
      // as many numbers as points.
      for (std::size_t k = 0; k < p.hints[h].points.size(); ++k)
        out += (k ? ", [" : "[") + std::to_string(p.hints[h].points[k]) + ", " + std::to_string(p.hints[h].numbers[k]) + "]";
      out += "]";
    }
    // JSON allows no comma after the last element, so the final level closes without one.
    out += i + 1 < levels.size() ? "]},\n" : "]}\n";
  }
  out += "]}\n";
  return out;
}

}  // namespace zv::onegosketch
