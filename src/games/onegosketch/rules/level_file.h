// The Ver Ev Iradaz level file: a JSON object
//   {"levels": [{"no": 1, "name": "House", "color": "E4572E",
//                "points": [[x, y], ...], "segments": [[1, 2], ...],
//                "hints": [[[point, number], ...], x4]}, ...]}
// read with the app's bounded JSON reader (byte, depth, count and string caps). ParseLevelFile
// refuses, in one line naming the level, a text that is not such an object, levels not numbered
// 1, 2, 3 in order, more than kMaxLevels levels, kMaxPoints points or kMaxSegments segments, a
// coordinate that is not a finite number, or a point number, colour or hint that does not parse.
// Whether a level can be drawn is CheckDrawable's question (picture_check.h). Pure; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/onegosketch/rules/picture.h"

namespace zv::onegosketch {

inline constexpr int kMaxLevels = 1000;
inline constexpr int kMaxPoints = 64;
inline constexpr int kMaxSegments = 160;
inline constexpr std::size_t kMaxLevelFileBytes = 2u << 20;

std::optional<std::vector<Picture>> ParseLevelFile(std::string_view json, std::string* error = nullptr);
std::string SerializeLevelFile(const std::vector<Picture>& levels);

}  // namespace zv::onegosketch
