// The Rada Raz Evez level file: a JSON object
//   {"levels": [{"points": [[x, y], ...], "edges": [[a, b], ...]}, ...]}
// with level n at index n - 1, points in board units (the board is kBoardSize square, y up) and
// edges as pairs of point indices. ParseDrawOneLineLevels reads it with the app's bounded JSON
// reader (byte, depth and count caps) and refuses, with one line naming the level, a text that is
// not such an object, more than kMaxLevels levels, a level of more than kMaxPoints points or
// kMaxEdges edges, a value that is not a number, or a level that is no one-stroke figure
// (one_stroke::CheckGraph: edge ends in range, no loop, zero-length or duplicate edge, points
// inside the board, connected, an Euler trail). Pure data; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/one_stroke/one_stroke_graph.h"

namespace zv::drawline {

inline constexpr float kBoardSize = 10;
inline constexpr int kMaxLevels = 2000;
inline constexpr int kMaxPoints = 64;
inline constexpr int kMaxEdges = 160;
inline constexpr std::size_t kMaxLevelFileBytes = 2u << 20;
inline constexpr const char* kLevelFileName = "DrawOneLine.json";

using Level = one_stroke::Graph;

// The checks every shipped level passes (crossing-free layouts included).
one_stroke::CheckOptions LevelCheckOptions();

std::optional<std::vector<Level>> ParseDrawOneLineLevels(std::string_view json, std::string* error = nullptr);

// The JSON text of `levels` (the format above, one level a line), for the generator.
std::string SerializeDrawOneLineLevels(const std::vector<Level>& levels);

}  // namespace zv::drawline
