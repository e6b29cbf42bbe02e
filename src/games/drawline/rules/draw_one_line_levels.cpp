/*
 * Reads puzzle levels, each a list of points and a list of edges between them, from JSON text and
 * writes them back in the same layout. ParseDrawOneLineLevels sets the size limits and passes each
 * entry to ParseLevel, which checks its form before one_stroke::CheckGraph judges the graph.
 * Refusals travel as text, with an empty string meaning success.
 */
#include "games/drawline/rules/draw_one_line_levels.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/services/json_level_array.h"
#include "platform/services/json_records.h"

namespace zv::drawline {

namespace {

using nlohmann::json;

// Numbers stay double so that callers can check range and wholeness before narrowing them. On
// false, x and y may hold unusable values.
bool ReadPair(const json& value, double& x, double& y) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
  x = value[0].get<double>();
  y = value[1].get<double>();
  return std::isfinite(x) && std::isfinite(y);
}

// Empty on success, else the reason.
std::string ParseLevel(const json& entry, Level& out) {
  if (!entry.is_object()) return "not an object";
  const auto points = entry.find("points");
  const auto edges = entry.find("edges");
  if (points == entry.end() || !points->is_array()) return "no \"points\" array";
  if (edges == entry.end() || !edges->is_array()) return "no \"edges\" array";
  // Both counts are checked before anything is copied, so an oversized entry costs no further
  // memory here.
  if (points->size() > static_cast<std::size_t>(kMaxPoints))
    return std::to_string(points->size()) + " points, more than " + std::to_string(kMaxPoints);
  if (edges->size() > static_cast<std::size_t>(kMaxEdges))
    return std::to_string(edges->size()) + " edges, more than " + std::to_string(kMaxEdges);
  for (std::size_t i = 0; i < points->size(); ++i) {
    double x = 0, y = 0;
    if (!ReadPair((*points)[i], x, y)) return "point " + std::to_string(i) + " is not a pair of numbers";
    // A coarse bound ahead of the conversion to float; the actual board size goes to CheckGraph
    // through LevelCheckOptions.
    if (std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return "point " + std::to_string(i) + " lies outside the board";
    out.points.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  for (std::size_t i = 0; i < edges->size(); ++i) {
    double a = 0, b = 0;
    // Accepts 2.0 but not 1.5, and keeps the value small enough to convert to int. An index of -1
    // still passes here and is left to CheckGraph. The message counts edges from 1, while points
    // are counted from 0, as the edges refer to them.
    if (!ReadPair((*edges)[i], a, b) || a != std::floor(a) || b != std::floor(b) || std::fabs(a) > kMaxPoints ||
        std::fabs(b) > kMaxPoints)
      return "edge " + std::to_string(i + 1) + " is not a pair of point indices";
    out.edges.push_back({static_cast<int>(a), static_cast<int>(b)});
  }
  return one_stroke::CheckGraph(out, LevelCheckOptions());
}

std::string Number(float v) {
  char buffer[32];
  // Rounds to hundredths, so 1.237 is written as 1.24 and a level read back can differ slightly.
  // Coordinates within ParseLevel's bound need at most 11 characters, as in -1000000.00.
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}

}  // namespace

one_stroke::CheckOptions LevelCheckOptions() {
  one_stroke::CheckOptions options;
  options.board = {kBoardSize, kBoardSize};
  options.minEdgeLength = 0.01f;
  options.crossingFree = true;
  return options;
}

std::optional<std::vector<Level>> ParseDrawOneLineLevels(std::string_view text, std::string* error) {
  JsonLimits limits;
  limits.maxBytes = kMaxLevelFileBytes;
  // A JSON value takes at least one byte, so this never refuses a text that the byte limit
  // accepts.
  limits.maxValues = kMaxLevelFileBytes;
  limits.maxStringBytes = 64;  // the format has no strings but its short keys
  return ParseJsonLevelArray<Level>(
      text, limits, kMaxLevels, false,
      [](const json& entry, int /*number*/, Level& level) { return ParseLevel(entry, level); }, error);
}

std::string SerializeDrawOneLineLevels(const std::vector<Level>& levels) {
  std::string out = "{\"levels\": [\n";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    out += "{\"points\": [";
    // The separator goes before each item except the first, giving [[1.00, 2.00], [3.00, 2.00]];
    // an empty list gives [].
    for (std::size_t p = 0; p < level.points.size(); ++p)
      out += (p ? ", [" : "[") + Number(level.points[p].x) + ", " + Number(level.points[p].y) + "]";
    out += "], \"edges\": [";
    for (std::size_t e = 0; e < level.edges.size(); ++e)
      out += (e ? ", [" : "[") + std::to_string(level.edges[e].a) + ", " + std::to_string(level.edges[e].b) + "]";
    // JSON allows no comma after the last level, so that one closes without it.
    out += i + 1 < levels.size() ? "]},\n" : "]}\n";
  }
  out += "]}\n";
  return out;
}

}  // namespace zv::drawline
