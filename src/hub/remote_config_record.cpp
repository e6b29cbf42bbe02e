/*
 * Turns a parsed configuration document into a RemoteConfigRecord, and a record into positions for
 * one hub list. ReadRemoteConfig copies the string values, then the integers under the keys named
 * by the game descriptors, and stops at the first value of a wrong type. ListPositions later walks
 * the same key table and descriptors, so a listed game's key is both read and placed. No state is
 * kept between calls.
 */
#include "hub/remote_config_record.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>

#include "app/game_descriptor.h"

namespace zv {

namespace {

using R = RemoteConfigRecord;

// Pairs a JSON key with the record member it fills, so one loop can serve several string fields.
struct StringKey {
  const char* key;
  std::string R::*field;
};

// Category positions, in CategoryList order.
constexpr StringKey kCategoryKeys[] = {
    {"Memory", &R::Memory}, {"NewGames", &R::NewGames}, {"Speed", &R::Speed},
    {"Focus", &R::Focus},   {"Math", &R::Math},
};

// Indexed by the RemoteList value, so the order must match the enum. Matching is case-sensitive,
// and "Math" is the capitalised one.
constexpr const char* kListNames[] = {"category", "memory", "newGames", "speed", "focus", "Math"};

// The game keys `list` places, in list order; for RemoteList::Category, the keys read but placing
// nothing.
std::vector<const char*> GameKeys(RemoteList list) {
  std::vector<const char*> keys;
  for (const GameDescriptor* game : GameDescriptors()) {
    // Category is 0 in RemoteList and the game lists follow it, so the list value minus 1 is the
    // card category: Speed is 3 and takes the games of category 2.
    const bool wanted = list == RemoteList::Category
                            ? game->remoteKey == RemoteKey::ReadOnly
                            : game->remoteKey == RemoteKey::Listed &&
                                  static_cast<int>(game->card.category) == static_cast<int>(list) - 1;
    if (wanted) keys.push_back(game->card.key);
  }
  return keys;
}

// Copies the string values of `keys`; a value of another type refuses the document.
std::string ReadStrings(const nlohmann::json& json, std::span<const StringKey> keys, R& out) {
  for (const StringKey& k : keys) {
    auto it = json.find(k.key);
    if (it == json.end()) continue;
    if (!it->is_string()) return std::string("\"") + k.key + "\" is not a string";
    out.*k.field = it->get<std::string>();
  }
  return {};
}

std::string ReadInts(const nlohmann::json& json, const std::vector<const char*>& keys, R& out) {
  for (const char* key : keys) {
    auto it = json.find(key);
    if (it == json.end()) continue;
    // An unsigned value is compared as uint64 because one above the int64 range would change if
    // read as signed. 2147483647 fits; 2147483648 and 1.0 are refused.
    const bool fits = it->is_number_integer() && (it->is_number_unsigned()
                                                      ? it->get<std::uint64_t>() <= INT32_MAX
                                                      : it->get<std::int64_t>() >= INT32_MIN &&
                                                            it->get<std::int64_t>() <= INT32_MAX);
    if (!fits) return std::string("\"") + key + "\" is not a whole number";
    out.games[key] = static_cast<int>(it->get<std::int64_t>());
  }
  return {};
}

}  // namespace

int RemoteConfigRecord::GamePosition(std::string_view key) const {
  auto it = games.find(key);
  return it == games.end() ? 0 : it->second;
}

const char* RemoteListName(RemoteList list) { return kListNames[static_cast<int>(list)]; }

std::optional<RemoteList> RemoteListFromName(std::string_view listName) {
  // This is a substring match, so a name containing two list names goes to the one earlier in
  // kRemoteListOrder.
  for (RemoteList list : kRemoteListOrder)
    if (listName.find(RemoteListName(list)) != std::string_view::npos) return list;
  return std::nullopt;
}

std::optional<int> ParseCategoryPosition(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* digits = !text.empty() && text.front() == '-' ? begin + 1 : begin;
  // Refuses empty text and a lone "-", neither of which has a digit.
  if (digits == end) return std::nullopt;
  for (const char* c = digits; c != end; ++c)
    if (*c < '0' || *c > '9') return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // Digits alone can still overflow: "2147483648" passes the loop and fails here, while "-07"
  // gives -7.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::vector<RemotePosition> ListPositions(const RemoteConfigRecord& record, RemoteList list) {
  std::vector<RemotePosition> positions;
  if (list == RemoteList::Category) {
    // An unusable category string keeps its entry with an empty position, whereas a game without a
    // value gets position 0 below.
    for (const StringKey& k : kCategoryKeys)
      positions.push_back({k.key, ParseCategoryPosition(record.*k.field)});
    return positions;
  }
  for (const char* key : GameKeys(list)) positions.push_back({key, record.GamePosition(key)});
  return positions;
}

bool IsUnderstoodShowFitTest(std::string_view value) {
  return value.empty() || value == "true" || value == "false";
}

std::string ReadRemoteConfig(const nlohmann::json& json, RemoteConfigRecord& out) {
  if (!json.is_object()) return "the document is not a JSON object";
  // Clears what an earlier document left, since missing keys are skipped rather than written.
  out = {};
  constexpr StringKey kShowFitTest[] = {{"ShowFitTest", &R::ShowFitTest}};
  std::string problem = ReadStrings(json, kShowFitTest, out);
  if (problem.empty()) problem = ReadStrings(json, kCategoryKeys, out);
  // The read-only keys first (GameKeys(Category)), then each list's.
  for (RemoteList list : kRemoteListOrder)
    if (problem.empty()) problem = ReadInts(json, GameKeys(list), out);
  return problem;
}

}  // namespace zv
