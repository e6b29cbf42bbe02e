#include "hub/remote_config_record.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>

namespace zv {

namespace {

using R = RemoteConfigRecord;

struct StringKey {
  const char* key;
  std::string R::*field;
};

struct IntKey {
  const char* key;
  int R::*field;
};

// Category positions, in CategoryList order.
constexpr StringKey kCategoryKeys[] = {
    {"Memory", &R::Memory}, {"NewGames", &R::NewGames}, {"Speed", &R::Speed},
    {"Focus", &R::Focus},   {"Math", &R::Math},
};

constexpr IntKey kMemoryKeys[] = {
    {"MemoryPaths", &R::MemoryPaths},     {"RemindMatrix", &R::RemindMatrix},
    {"RecallBall", &R::RecallBall},       {"ShapeJudgment", &R::ShapeJudgment},
    {"QuickThinking", &R::QuickThinking},
};
constexpr IntKey kNewGamesKeys[] = {
    {"ZozuravIvududa", &R::ZozuravIvududa}, {"OneGoSketch", &R::OneGoSketch},
    {"Squid", &R::Squid},                   {"FloatingColors", &R::FloatingColors},
    {"JoinTheCircles", &R::JoinTheCircles}, {"HanoiTower", &R::HanoiTower},
    {"WordSearch", &R::WordSearch},
};
constexpr IntKey kSpeedKeys[] = {
    {"NumberSequence", &R::NumberSequence}, {"PackUp", &R::PackUp},
    {"MatchUp", &R::MatchUp},               {"SpatialMatchUp", &R::SpatialMatchUp},
    {"DodirFood", &R::DodirFood},
};
constexpr IntKey kFocusKeys[] = {
    {"RationalCar", &R::RationalCar},   {"PlaneDirection", &R::PlaneDirection},
    {"LaserBalls", &R::LaserBalls},     {"ColorHarmony", &R::ColorHarmony},
    {"IdenticalCards", &R::IdenticalCards},
};
constexpr IntKey kMathKeys[] = {
    {"SpaceShapes", &R::SpaceShapes}, {"Billing", &R::Billing}, {"DodirTwist", &R::DodirTwist},
    {"MCQ", &R::MCQ},                 {"TrueFalse", &R::TrueFalse},
    {"InsectSmasher", &R::InsectSmasher},
};
// Read (and type-checked) but placing nothing.
constexpr IntKey kUnusedKeys[] = {{"DrawOneLine", &R::DrawOneLine}};

constexpr const char* kListNames[] = {"category", "memory", "newGames", "speed", "focus", "Math"};

std::span<const IntKey> GameKeys(RemoteList list) {
  switch (list) {
    case RemoteList::Memory: return kMemoryKeys;
    case RemoteList::NewGames: return kNewGamesKeys;
    case RemoteList::Speed: return kSpeedKeys;
    case RemoteList::Focus: return kFocusKeys;
    case RemoteList::Math: return kMathKeys;
    case RemoteList::Category: break;
  }
  return {};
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

std::string ReadInts(const nlohmann::json& json, std::span<const IntKey> keys, R& out) {
  for (const IntKey& k : keys) {
    auto it = json.find(k.key);
    if (it == json.end()) continue;
    const bool fits = it->is_number_integer() && (it->is_number_unsigned()
                                                      ? it->get<std::uint64_t>() <= INT32_MAX
                                                      : it->get<std::int64_t>() >= INT32_MIN &&
                                                            it->get<std::int64_t>() <= INT32_MAX);
    if (!fits) return std::string("\"") + k.key + "\" is not a whole number";
    out.*k.field = static_cast<int>(it->get<std::int64_t>());
  }
  return {};
}

}  // namespace

const char* RemoteListName(RemoteList list) { return kListNames[static_cast<int>(list)]; }

std::optional<RemoteList> RemoteListFromName(std::string_view listName) {
  for (RemoteList list : kRemoteListOrder)
    if (listName.find(RemoteListName(list)) != std::string_view::npos) return list;
  return std::nullopt;
}

std::optional<int> ParseCategoryPosition(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* digits = !text.empty() && text.front() == '-' ? begin + 1 : begin;
  if (digits == end) return std::nullopt;
  for (const char* c = digits; c != end; ++c)
    if (*c < '0' || *c > '9') return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::vector<RemotePosition> ListPositions(const RemoteConfigRecord& record, RemoteList list) {
  std::vector<RemotePosition> positions;
  if (list == RemoteList::Category) {
    for (const StringKey& k : kCategoryKeys)
      positions.push_back({k.key, ParseCategoryPosition(record.*k.field)});
    return positions;
  }
  for (const IntKey& k : GameKeys(list)) positions.push_back({k.key, record.*k.field});
  return positions;
}

bool IsUnderstoodShowFitTest(std::string_view value) {
  return value.empty() || value == "true" || value == "false";
}

std::string ReadRemoteConfig(const nlohmann::json& json, RemoteConfigRecord& out) {
  if (!json.is_object()) return "the document is not a JSON object";
  out = {};
  constexpr StringKey kShowFitTest[] = {{"ShowFitTest", &R::ShowFitTest}};
  std::string problem = ReadStrings(json, kShowFitTest, out);
  if (problem.empty()) problem = ReadStrings(json, kCategoryKeys, out);
  if (problem.empty()) problem = ReadInts(json, kUnusedKeys, out);
  for (RemoteList list : kRemoteListOrder)
    if (problem.empty()) problem = ReadInts(json, GameKeys(list), out);
  return problem;
}

}  // namespace zv
