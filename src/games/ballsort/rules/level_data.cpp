/*
 * Turns the text of a level file into checked levels and writes levels back as text.
 * ParseLevelGroup gives the shared JSON array reader its size limits and a callback that runs on
 * an entry in two steps: ParseLevel checks the shape and copies the numbers, then CheckLevel
 * judges the level's number and its group ids. The helpers report failure as a string, where empty
 * means success, so the first reason found travels up unchanged. SerializeLevelGroup builds the
 * same format by hand and does no checking of its own.
 */
#include "games/ballsort/rules/level_data.h"

#include <nlohmann/json.hpp>

#include "games/ballsort/rules/ball_sort_rules.h"
#include "platform/services/json_level_array.h"
#include "platform/services/json_records.h"

namespace zv::zuballsort {

namespace {

using nlohmann::json;

constexpr long long kIntLimit = 1000000;  // numbers beyond any level or group id

// The value as an int when it is an integer of modest size.
std::optional<int> SmallInt(const json& value) {
  // The unsigned test must come first, because the library's is_number_integer is also true for
  // unsigned values. Read as long long, 18446744073709551615 would turn into -1 and pass the range
  // test below.
  if (value.is_number_unsigned()) {
    const auto n = value.get<unsigned long long>();
    if (n <= static_cast<unsigned long long>(kIntLimit)) return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<long long>();
    // Negative numbers pass here on purpose of range only: -1 becomes an int, and CheckLevel later
    // refuses it with a message that names the valid ids.
    if (n >= -kIntLimit && n <= kIntLimit) return static_cast<int>(n);
  }
  // Fractions, strings and oversized numbers all end here. The library stores 1.0 as a float, so
  // it is refused as well.
  return std::nullopt;
}

// Balls beyond a holder's capacity, counted before any is read.
std::string TooManyBalls(std::size_t holder, std::size_t balls) {
  // Holders are counted from 0 in code and from 1 in messages, so index 0 is reported as "holder
  // 1".
  return "holder " + std::to_string(holder + 1) + " has " + std::to_string(balls) + " balls, more than " +
         std::to_string(kHolderCapacity);
}

// A column of the wrong shape counts as 0 balls. It then passes the capacity test in ParseLevel,
// and ParseColumn gives the precise reason.
std::size_t BallCount(const json& column) {
  const auto values = column.is_object() ? column.find("values") : column.end();
  return column.is_object() && values != column.end() && values->is_array() ? values->size() : 0;
}

// Empty on success, else the reason.
std::string ParseColumn(const json& column, LevelColumn& out) {
  if (!column.is_object()) return "not an object";
  const auto values = column.find("values");
  if (values == column.end() || !values->is_array()) return "no \"values\" array";
  for (const json& value : *values) {
    const std::optional<int> id = SmallInt(value);
    if (!id) return "ball " + JsonExcerpt(value) + " is not a group id";
    // Balls are appended as they are read, so `out` may be partly filled when a later ball fails.
    // ParseLevel passes a local column and drops it on error.
    out.values.push_back(*id);
  }
  return {};
}

std::string ParseLevel(const json& entry, Level& out) {
  if (!entry.is_object()) return "not an object";
  const auto no = entry.find("no");
  // A missing "no" and one that is not a modest integer both become nullopt and share one message.
  const std::optional<int> number = no == entry.end() ? std::nullopt : SmallInt(*no);
  if (!number) return "no level number \"no\"";
  out.no = *number;
  const auto map = entry.find("map");
  if (map == entry.end() || !map->is_array()) return "no \"map\" array";
  if (map->size() > static_cast<std::size_t>(kMaxHolders)) {
    return std::to_string(map->size()) + " holders, more than " + std::to_string(kMaxHolders);
  }
  for (std::size_t h = 0; h < map->size(); ++h) {
    // The size is tested before ParseColumn runs, so an overlong array is refused without copying
    // its values.
    if (const std::size_t balls = BallCount((*map)[h]); balls > static_cast<std::size_t>(kHolderCapacity)) {
      return TooManyBalls(h, balls);
    }
    LevelColumn parsed;
    if (std::string error = ParseColumn((*map)[h], parsed); !error.empty()) {
      return "holder " + std::to_string(h + 1) + ": " + error;
    }
    out.map.push_back(std::move(parsed));
  }
  return {};
}

}  // namespace

const char* GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Easy: return "Easy";
    case GameMode::Normal: return "Normal";
    case GameMode::Hard: return "Hard";
  }
  return "Easy";
}

// Works on any Level, not just a parsed one, which is why it repeats the capacity test that
// ParseLevel has already made. The first broken rule decides the message.
std::string CheckLevel(const Level& level, int expectedNo) {
  if (level.no != expectedNo) {
    return "numbered " + std::to_string(level.no) + " where " + std::to_string(expectedNo) + " was expected";
  }
  for (std::size_t h = 0; h < level.map.size(); ++h) {
    const std::vector<int>& balls = level.map[h].values;
    const std::string holder = "holder " + std::to_string(h + 1);
    if (static_cast<int>(balls.size()) > kHolderCapacity) return TooManyBalls(h, balls.size());
    for (int id : balls) {
      // With 12 colours the ids 0 to 11 pass, and 12 gives "outside 0..11".
      if (id < 0 || id >= kBallColorCount) {
        return holder + " has group id " + std::to_string(id) + " outside 0.." + std::to_string(kBallColorCount - 1);
      }
    }
  }
  return {};
}

std::optional<LevelGroup> ParseLevelGroup(std::string_view text, std::string* error) {
  JsonLimits limits;
  limits.maxBytes = kMaxLevelFileBytes;
  // A JSON value takes at least one byte, so this count can't be reached before the byte limit and
  // leaves that limit in charge.
  limits.maxValues = kMaxLevelFileBytes;
  limits.maxStringBytes = 64;  // the format has no strings but its short keys
  auto levels = ParseJsonLevelArray<Level>(
      text, limits, kMaxLevels, true,
      [](const json& entry, int number, Level& level) {
        std::string reason = ParseLevel(entry, level);
        // CheckLevel runs only after a clean parse; on a half-filled level it could replace the
        // real reason with a misleading one.
        if (reason.empty()) reason = CheckLevel(level, number);
        return reason;
      },
      error);
  if (!levels) return std::nullopt;
  return LevelGroup{std::move(*levels)};
}

std::string SerializeLevelGroup(const LevelGroup& group) {
  // One level per line keeps the shipped files small and their diffs readable.
  std::string out = "{\"levels\": [\n";
  for (std::size_t i = 0; i < group.levels.size(); ++i) {
    const Level& level = group.levels[i];
    out += "{\"no\": " + std::to_string(level.no) + ", \"map\": [";
    // Level 1 with a holder of 0 and 1 and then an empty holder comes out as {"no": 1, "map":
    // [{"values": [0,1]}, {"values": []}]}.
    for (std::size_t h = 0; h < level.map.size(); ++h) {
      out += h ? ", {\"values\": [" : "{\"values\": [";
      for (std::size_t b = 0; b < level.map[h].values.size(); ++b) {
        if (b) out += ',';
        out += std::to_string(level.map[h].values[b]);
      }
      out += "]}";
    }
    // The last level gets no comma, since JSON does not allow one before the closing bracket.
    out += i + 1 < group.levels.size() ? "]},\n" : "]}\n";
  }
  out += "]}\n";
  return out;
}

}  // namespace zv::zuballsort
