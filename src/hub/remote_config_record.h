// The downloaded configuration record and the rules that read it. RemoteConfigRecord holds the
// values of one configuration file by key: "ShowFitTest" (string), the five category positions
// "Memory", "NewGames", "Speed", "Focus", "Math" (strings holding a decimal integer) and one
// integer position per game whose descriptor names a remote key (app/game_descriptor.h).
// ReadRemoteConfig() fills a record from parsed JSON and refuses the whole document (with a
// reason) when it is not an object, "ShowFitTest" or a category value is not a string, or a game
// key is not an integer; a missing key leaves its field empty or 0. A category string that is empty or not a decimal integer places nothing:
// ListPositions() skips that entry only. Unknown keys are ignored. Pure functions; any thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/json_records.h"

namespace zv {

// The caps of a configuration file for the app's bounded JSON reader.
inline constexpr JsonLimits kRemoteConfigLimits{
    .maxBytes = 64 * 1024, .maxDepth = kMaxJsonDepth, .maxValues = 4096, .maxStringBytes = 1024};

struct RemoteConfigRecord {
  std::string ShowFitTest;
  std::string Memory, NewGames, Speed, Focus, Math;  // category positions
  std::map<std::string, int, std::less<>> games;     // position by game card key

  // The position read for game key `key` (0 when the document had none).
  int GamePosition(std::string_view key) const;
};

// The six reorderable hub lists, in the order a configuration is applied.
enum class RemoteList { Category, Memory, NewGames, Speed, Focus, Math };
inline constexpr RemoteList kRemoteListOrder[] = {RemoteList::Category, RemoteList::Memory,
                                                  RemoteList::NewGames, RemoteList::Speed,
                                                  RemoteList::Focus,    RemoteList::Math};

// The list name passed to GamesPositioningByServer::Updateposition for `list`.
const char* RemoteListName(RemoteList list);
// The list chosen by `listName`: the first of "category", "memory", "newGames", "speed", "focus",
// "Math" that it contains.
std::optional<RemoteList> RemoteListFromName(std::string_view listName);

// One entry of a list: the key that places it and its position (empty: skip this entry).
struct RemotePosition {
  const char* key;
  std::optional<int> position;
};
// The positions of `list`'s entries, in list order.
std::vector<RemotePosition> ListPositions(const RemoteConfigRecord& record, RemoteList list);

// A category value as a position: optional '-' then decimal digits, fitting an int; else empty.
std::optional<int> ParseCategoryPosition(std::string_view text);

// The "ShowFitTest" values the app acts on: "true", "false", and "" (the key missing). Any other
// value is not stored.
bool IsUnderstoodShowFitTest(std::string_view value);

// Fills `out` from `json`. Returns an empty string on success, else why the document is refused
// (then `out` is unspecified).
std::string ReadRemoteConfig(const nlohmann::json& json, RemoteConfigRecord& out);

}  // namespace zv
