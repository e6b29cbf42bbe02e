// ParseJsonLevelArray(): the common frame of the app's level files, a top-level object whose
// "levels" array holds at most maxLevels entries (and at least one unless `allowNone`), read with
// the bounded reader (json_records.h) under `limits`. Each entry is read by
// `parse(entry, number, level)`, which returns an empty string or why the entry is refused (number
// counts from 1). The levels, or null with `*error` (when given) set to one short line:
// "not a level file: ..." or "level N: ...". Never throws.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/json_records.h"

namespace zv {

template <class Level, class ParseOne>
std::optional<std::vector<Level>> ParseJsonLevelArray(std::string_view text, const JsonLimits& limits,
                                                      std::size_t maxLevels, bool allowNone, ParseOne&& parse,
                                                      std::string* error) {
  auto refuse = [error](std::string reason) -> std::optional<std::vector<Level>> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  try {
    nlohmann::json root;
    std::string problem;
    if (!ParseBoundedJson(text, limits, root, problem)) return refuse(problem);
    if (!root.is_object()) return refuse("not a level file: the top level is not an object");
    const auto levels = root.find("levels");
    if (levels == root.end() || !levels->is_array()) return refuse("not a level file: no \"levels\" array");
    if (levels->empty() && !allowNone) return refuse("not a level file: no levels");
    if (levels->size() > maxLevels)
      return refuse("not a level file: " + std::to_string(levels->size()) + " levels, more than " +
                    std::to_string(maxLevels));
    std::vector<Level> out;
    out.reserve(levels->size());
    for (std::size_t i = 0; i < levels->size(); ++i) {
      Level level;
      const int number = static_cast<int>(i) + 1;
      if (std::string reason = parse((*levels)[i], number, level); !reason.empty())
        return refuse("level " + std::to_string(number) + ": " + reason);
      out.push_back(std::move(level));
    }
    return out;
  } catch (const std::exception& e) {  // allocation or iterator errors: refuse, never throw out
    return refuse(std::string("not a level file: ") + e.what());
  }
}

}  // namespace zv
