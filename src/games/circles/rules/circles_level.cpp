/*
 * Turns the level file's text into checked levels and writes levels back as text.
 * ParseCirclesLevels hands each array entry to ParseLevel, which reads the fields, and then to
 * CheckCirclesLevel, which tests them against each other and against the grid limits. The helpers
 * report through a string: empty means success, and anything else is the reason for refusal,
 * passed up unchanged. SerializeCirclesLevels writes the same keys that the parser reads, one
 * level on each line.
 */
#include "games/circles/rules/circles_level.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/services/json_level_array.h"
#include "platform/services/json_records.h"

namespace zv::circles {

namespace {

using nlohmann::json;

// Bounds for every number read, small enough that a value which passes fits an int or a float.
constexpr long long kIntLimit = 1000000;
constexpr float kFloatLimit = 1e6f;

// The unsigned case comes first because the JSON library also counts unsigned numbers as integers.
// Read as a signed number, 18446744073709551615 would turn into -1 and pass the range test. A
// number written with a fraction, such as 2.0, is a float to the library and gives no value.
std::optional<int> SmallInt(const json& value) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<unsigned long long>();
    if (n <= static_cast<unsigned long long>(kIntLimit)) return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<long long>();
    if (n >= -kIntLimit && n <= kIntLimit) return static_cast<int>(n);
  }
  return std::nullopt;
}

// The key is required, and out is written only on success.
std::string ReadInt(const json& meta, const char* key, int& out) {
  const auto it = meta.find(key);
  if (it == meta.end()) return std::string("no \"") + key + "\"";
  const std::optional<int> n = SmallInt(*it);
  if (!n) return std::string("\"") + key + "\" " + JsonExcerpt(*it) + " is not a whole number";
  out = *n;
  return {};
}

// A missing number keeps the default; a present one must be finite and modest.
std::string ReadFloat(const json& meta, const char* key, float& out) {
  const auto it = meta.find(key);
  if (it == meta.end()) return {};
  if (!it->is_number()) return std::string("\"") + key + "\" " + JsonExcerpt(*it) + " is not a number";
  // Range is tested on the double, before the narrowing, so a value such as 1e300 is refused
  // instead of being forced into a float.
  const double v = it->get<double>();
  if (!std::isfinite(v) || std::fabs(v) > kFloatLimit) return std::string("\"") + key + "\" is out of range";
  out = static_cast<float>(v);
  return {};
}

// Stops at the first bad field. The four integers in the first loop are required; noOfRedDots, the
// spacings, the scale, the scroll value and redDotIndex may be missing and then keep their
// defaults.
std::string ParseMeta(const json& meta, LevelMetaData& out) {
  if (!meta.is_object()) return "no \"levelMeta\" object";
  for (auto [key, field] : {std::pair{"maxRows", &out.maxRows}, std::pair{"maxColumns", &out.maxColumns},
                            std::pair{"noOfBlueDots", &out.noOfBlueDots}, std::pair{"totalnodes", &out.totalnodes}})
    if (std::string e = ReadInt(meta, key, *field); !e.empty()) return e;
  if (meta.contains("noOfRedDots"))
    if (std::string e = ReadInt(meta, "noOfRedDots", out.noOfRedDots); !e.empty()) return e;
  for (auto [key, field] : {std::pair{"gridSpacing_XValue", &out.gridSpacing_XValue},
                            std::pair{"gridSpacing_YValue", &out.gridSpacing_YValue},
                            std::pair{"levelScale", &out.levelScale}, std::pair{"scrolVal", &out.scrolVal}})
    if (std::string e = ReadFloat(meta, key, *field); !e.empty()) return e;
  const auto reds = meta.find("redDotIndex");
  if (reds == meta.end()) return {};
  if (!reds->is_array()) return "\"redDotIndex\" is not an array";
  // The count is limited before any index is copied. Whether an index lies inside the grid is left
  // to CheckCirclesLevel, which knows that totalnodes has been tested.
  if (reds->size() > static_cast<std::size_t>(kMaxNodes)) return "more red indices than a grid can hold";
  for (const json& value : *reds) {
    const std::optional<int> index = SmallInt(value);
    if (!index) return "red index " + JsonExcerpt(value) + " is not a whole number";
    out.redDotIndex.push_back(*index);
  }
  return {};
}

std::string ParseLevel(const json& entry, Level& out) {
  if (!entry.is_object()) return "not an object";
  const auto id = entry.find("id");
  const std::optional<int> number = id == entry.end() ? std::nullopt : SmallInt(*id);
  if (!number) return "no level number \"id\"";
  out.id = *number;
  const auto meta = entry.find("levelMeta");
  // A missing "levelMeta" is passed on as a null value, which ParseMeta refuses as not being an
  // object.
  return ParseMeta(meta == entry.end() ? json() : *meta, out.levelMeta);
}

// Whole values are written without a fraction, so 120.0f gives "120" and 0.5f gives "0.5". Others
// go through the JSON library as doubles, which may print many digits but read back as the same
// float. The value must be finite and within the range of long long.
std::string Number(float v) {
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  json j = v;
  return j.dump();
}

}  // namespace

// Returns the first broken rule, or an empty string for a good level. The order matters:
// totalnodes is checked before the red indices are measured against it.
std::string CheckCirclesLevel(const Level& level, int expectedId) {
  const LevelMetaData& m = level.levelMeta;
  if (level.id != expectedId)
    return "numbered " + std::to_string(level.id) + " where " + std::to_string(expectedId) + " was expected";
  if (m.maxColumns < 1 || m.maxColumns > kMaxColumns)
    return "\"maxColumns\" " + std::to_string(m.maxColumns) + " outside 1.." + std::to_string(kMaxColumns);
  if (m.totalnodes < 1 || m.totalnodes > kMaxNodes)
    return "\"totalnodes\" " + std::to_string(m.totalnodes) + " outside 1.." + std::to_string(kMaxNodes);
  // A set, so that a repeated index counts once. With 25 nodes and red indices 3, 3 and 7 there
  // are two walls, and noOfBlueDots must be 23.
  std::set<int> reds;
  for (int index : m.redDotIndex) {
    if (index < 0 || index >= m.totalnodes)
      return "red index " + std::to_string(index) + " outside the grid of " + std::to_string(m.totalnodes);
    reds.insert(index);
  }
  const int blue = m.totalnodes - static_cast<int>(reds.size());
  if (m.noOfBlueDots != blue)
    return "\"noOfBlueDots\" " + std::to_string(m.noOfBlueDots) + " where the grid has " + std::to_string(blue) +
           " blue nodes";
  // Written as a negated comparison so that a NaN scale is refused along with zero and negative
  // ones.
  if (!(m.levelScale > 0)) return "\"levelScale\" is not positive";
  return {};
}

// Gives the levels, or nothing when the text is refused, with error passed on to the array parser
// to fill.
std::optional<LevelMetaH> ParseCirclesLevels(std::string_view text, std::string* error) {
  JsonLimits limits;
  limits.maxBytes = kMaxLevelFileBytes;
  // Each JSON value takes at least one byte, so a text within the byte limit cannot exceed this
  // one.
  limits.maxValues = kMaxLevelFileBytes;
  limits.maxStringBytes = 64;  // the format has no strings but its short keys
  auto levels = ParseJsonLevelArray<Level>(
      text, limits, kMaxLevels, false,
      [](const json& entry, int number, Level& level) {
        // The checks run only on an entry that parsed completely. The number supplied for the
        // entry is the id it must carry, so ids have to follow the file's order.
        std::string reason = ParseLevel(entry, level);
        if (reason.empty()) reason = CheckCirclesLevel(level, number);
        return reason;
      },
      error);
  if (!levels) return std::nullopt;
  return LevelMetaH{std::move(*levels)};
}

// Writes the fields as they stand, without checking them; levels that break the rules are written
// too and would be refused on reading.
std::string SerializeCirclesLevels(const LevelMetaH& file) {
  std::string out = "{\"levels\": [\n";
  for (std::size_t i = 0; i < file.levels.size(); ++i) {
    const Level& level = file.levels[i];
    const LevelMetaData& m = level.levelMeta;
    out += "{\"id\": " + std::to_string(level.id) + ", \"levelMeta\": {\"maxRows\": " + std::to_string(m.maxRows) +
           ", \"maxColumns\": " + std::to_string(m.maxColumns) + ", \"noOfBlueDots\": " +
           std::to_string(m.noOfBlueDots) + ", \"noOfRedDots\": " + std::to_string(m.noOfRedDots) +
           ", \"gridSpacing_XValue\": " + Number(m.gridSpacing_XValue) + ", \"gridSpacing_YValue\": " +
           Number(m.gridSpacing_YValue) + ", \"totalnodes\": " + std::to_string(m.totalnodes) +
           ", \"levelScale\": " + Number(m.levelScale) + ", \"scrolVal\": " + Number(m.scrolVal) +
           ", \"redDotIndex\": [";
    for (std::size_t r = 0; r < m.redDotIndex.size(); ++r) {
      if (r) out += ", ";
      out += std::to_string(m.redDotIndex[r]);
    }
    // Every level but the last is followed by a comma, as JSON allows none before the closing
    // bracket.
    out += i + 1 < file.levels.size() ? "]}},\n" : "]}}\n";
  }
  out += "]}\n";
  return out;
}

}  // namespace zv::circles
