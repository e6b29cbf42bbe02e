/*
 * Turns level files into checked levels and back into text. ParseLevelFile reads the JSON within
 * limits and hands each entry's strings to MakeLevel, which builds the cells, follows the step
 * letters from dot to dot and has CheckSolution prove the result. Helpers report a problem as a
 * reason string, where empty means success, and the first problem refuses the whole file.
 * SerializeLevelFile goes the other way through LevelRows and PathSteps, so a change to the
 * characters or steps must be made on both sides.
 */
#include "games/flow/rules/flow_level.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/services/json_records.h"

namespace zv::ZuRoboticFlow {

namespace {

using nlohmann::json;

// Well inside the range of a 32-bit int, so a value within it can be cast without loss.
constexpr long long kIntLimit = 1000000;

// Callers may pass a null `error` when they need no reason; the result is empty either way.
template <typename T>
std::optional<T> Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

// Counts from 1 for the reader: in a level 5 wide, cell 7 is "row 2 column 3".
std::string CellName(const Level& level, int cell) {
  return "row " + std::to_string(cell / level.width + 1) + " column " + std::to_string(cell % level.width + 1);
}

// The cell one step from `cell`, or -1 off the board or for a character that is no step.
int Step(const Level& level, int cell, char step) {
  int row = cell / level.width, column = cell % level.width;
  switch (step) {
    case 'U': --row; break;
    case 'D': ++row; break;
    case 'L': --column; break;
    case 'R': ++column; break;
    default: return -1;
  }
  // Row and column are checked apart because a bare index would wrap: in a level 5 wide, 'R' from
  // cell 4 is off the board, not cell 5.
  return level.Inside(row, column) ? level.Index(row, column) : -1;
}

// Fills `level` as it goes, so after a returned reason it is only partly built and must be
// dropped. `colours` becomes the highest letter's position, not the number of different letters.
std::string ReadCells(const std::vector<std::string>& rows, Level& level, int& colours) {
  if (rows.size() < static_cast<std::size_t>(kMinSide) || rows.size() > static_cast<std::size_t>(kMaxSide))
    return std::to_string(rows.size()) + " rows, not " + std::to_string(kMinSide) + ".." + std::to_string(kMaxSide);
  level.height = static_cast<int>(rows.size());
  // The first row sets the width and every row is held to it, which keeps cell / width and cell %
  // width valid later.
  level.width = static_cast<int>(rows[0].size());
  if (level.width < kMinSide || level.width > kMaxSide)
    return "rows of " + std::to_string(level.width) + " cells, not " + std::to_string(kMinSide) + ".." +
           std::to_string(kMaxSide);
  int count[kMaxColours] = {};
  colours = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() != static_cast<std::size_t>(level.width))
      return "row " + std::to_string(r + 1) + " has " + std::to_string(rows[r].size()) + " cells, not " +
             std::to_string(level.width);
    for (char c : rows[r]) {
      LevelCell cell;
      if (c == kObstacleChar) {
        cell.kind = CellKind::Obstacle;
      } else if (c >= 'A' && c < 'A' + kMaxColours) {
        cell.kind = CellKind::Dot;
        cell.colour = c - 'A';
        // A third dot is refused at once, while a missing one can only be known after the last
        // row.
        if (++count[cell.colour] > 2) return std::string("colour ") + c + " has more than two dots";
        colours = std::max(colours, cell.colour + 1);
      } else if (c != kPlainChar) {
        return "row " + std::to_string(r + 1) + " holds the character " + JsonExcerpt(json(std::string(1, c))) +
               ", not '.', '#' or a letter A.." + std::string(1, static_cast<char>('A' + kMaxColours - 1));
      }
      level.cells.push_back(cell);
    }
  }
  if (colours == 0) return "no dots";
  // Letters must run from A without gaps: dots A, A, C, C give three colours, and B is refused for
  // having 0 dots.
  for (int k = 0; k < colours; ++k)
    if (count[k] != 2) return std::string("colour ") + static_cast<char>('A' + k) + " has " + std::to_string(count[k]) + " dots, not 2";
  return {};
}

// Fractions give no value, and neither does 1.0, which the JSON library keeps as a floating-point
// number.
std::optional<int> SmallInt(const json& value) {
  if (value.is_number_unsigned() && value.get<unsigned long long>() <= static_cast<unsigned long long>(kIntLimit))
    return static_cast<int>(value.get<unsigned long long>());
  if (value.is_number_integer() && value.get<long long>() >= -kIntLimit && value.get<long long>() <= kIntLimit)
    return static_cast<int>(value.get<long long>());
  return std::nullopt;
}

// The strings of array `key` of `entry`, or a reason.
std::string ReadStrings(const json& entry, const char* key, std::size_t maxCount, std::vector<std::string>& out) {
  const auto it = entry.find(key);
  if (it == entry.end() || !it->is_array()) return std::string("no \"") + key + "\" array";
  // Checked before copying, so an overlong array costs no strings. A missing key and a value of
  // another type share the reason above.
  if (it->size() > maxCount) return std::string("\"") + key + "\" holds more than " + std::to_string(maxCount) + " strings";
  for (const json& value : *it) {
    if (!value.is_string()) return std::string("\"") + key + "\" holds " + JsonExcerpt(value) + ", not a string";
    out.push_back(value.get<std::string>());
  }
  return {};
}

}  // namespace

// Finds the dots in reading order, row by row, with -1 for one that is missing. The order matters:
// stored paths run from the first dot to the second.
std::pair<int, int> Level::Dots(int colour) const {
  int first = -1;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (cells[i].kind != CellKind::Dot || cells[i].colour != colour) continue;
    if (first < 0) first = i;
    else return {first, i};
  }
  return {first, -1};
}

std::optional<Level> MakeLevel(int no, const std::vector<std::string>& rows, const std::vector<std::string>& steps,
                               std::string* error) {
  Level level;
  level.no = no;
  int colours = 0;
  if (std::string reason = ReadCells(rows, level, colours); !reason.empty()) return Refuse<Level>(error, reason);
  // A level without steps is accepted here and gets one empty path per colour; ParseLevelFile is
  // stricter and insists on paths.
  if (steps.empty()) {
    level.paths.resize(static_cast<std::size_t>(colours));
    return level;
  }
  // One step string per colour, matched by position, so the first belongs to A. CheckSolution does
  // not compare these counts itself.
  if (steps.size() != static_cast<std::size_t>(colours))
    return Refuse<Level>(error, std::to_string(steps.size()) + " paths for " + std::to_string(colours) + " colours");
  std::vector<std::vector<int>> paths;
  for (int k = 0; k < colours; ++k) {
    // The starting dot is not part of the step string: "RR" from cell 0 gives the path 0, 1, 2.
    std::vector<int> path{level.Dots(k).first};
    for (char s : steps[static_cast<std::size_t>(k)]) {
      const int next = Step(level, path.back(), s);
      if (next < 0)
        return Refuse<Level>(error, std::string("path ") + static_cast<char>('A' + k) + " leaves the board or has the step " +
                                        JsonExcerpt(json(std::string(1, s))));
      path.push_back(next);
    }
    paths.push_back(std::move(path));
  }
  // Step only keeps a path on the board; obstacles, crossings and empty cells are found here,
  // before the level takes the paths.
  if (std::string reason = CheckSolution(level, paths); !reason.empty()) return Refuse<Level>(error, reason);
  level.paths = std::move(paths);
  return level;
}

// Returns an empty string when the paths solve the level. `holder` notes which path took each
// cell, which serves both the crossing test and the final search for empty cells.
std::string CheckSolution(const Level& level, const std::vector<std::vector<int>>& paths) {
  std::vector<int> holder(level.cells.size(), -1);
  for (int k = 0; k < static_cast<int>(paths.size()); ++k) {
    const std::string name = std::string("path ") + static_cast<char>('A' + k);
    const std::vector<int>& path = paths[static_cast<std::size_t>(k)];
    const auto [first, second] = level.Dots(k);
    // The length is tested first because front and back need a cell to read. Reversed paths fail
    // too, as they begin at the second dot.
    if (path.size() < 2 || path.front() != first || path.back() != second) return name + " does not join its two dots";
    for (std::size_t i = 0; i < path.size(); ++i) {
      const int cell = path[i];
      if (cell < 0 || cell >= static_cast<int>(level.cells.size())) return name + " leaves the board";
      if (i > 0) {
        const int prev = path[i - 1];
        const int dr = cell / level.width - prev / level.width, dc = cell % level.width - prev % level.width;
        // Comparing rows and columns catches a wrap at the edge: in a level 5 wide, cells 4 and 5
        // differ by one, but the distance is 1 + 4 = 5.
        if (std::abs(dr) + std::abs(dc) != 1) return name + " jumps to " + CellName(level, cell);
      }
      const LevelCell& c = level.cells[static_cast<std::size_t>(cell)];
      if (c.kind == CellKind::Obstacle) return name + " enters the obstacle at " + CellName(level, cell);
      if (c.kind == CellKind::Dot && c.colour != k) return name + " enters another dot at " + CellName(level, cell);
      // Also catches a path that meets itself, including a second visit to one of its own dots.
      if (holder[static_cast<std::size_t>(cell)] >= 0) return name + " crosses a path at " + CellName(level, cell);
      holder[static_cast<std::size_t>(cell)] = k;
    }
  }
  // The same demand that the board makes of the player: no plain cell may stay free.
  for (std::size_t i = 0; i < level.cells.size(); ++i)
    if (level.cells[i].kind == CellKind::Plain && holder[i] < 0)
      return "the paths leave " + CellName(level, static_cast<int>(i)) + " empty";
  return {};
}

std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string* error) {
  try {
    JsonLimits limits;
    limits.maxBytes = kMaxLevelFileBytes;
    // A JSON value takes at least one byte, so the byte limit already bounds the number of values.
    limits.maxValues = kMaxLevelFileBytes;
    // The longest string needed is a path, and one that visits each cell once has fewer than
    // kMaxSide * kMaxSide steps.
    limits.maxStringBytes = kMaxSide * kMaxSide * 2;
    json root;
    std::string problem;
    if (!ParseBoundedJson(text, limits, root, problem)) return Refuse<LevelFile>(error, problem);
    if (!root.is_object()) return Refuse<LevelFile>(error, "not a level file: the top level is not an object");
    const auto levels = root.find("levels");
    if (levels == root.end() || !levels->is_array()) return Refuse<LevelFile>(error, "not a level file: no \"levels\" array");
    if (levels->empty()) return Refuse<LevelFile>(error, "not a level file: no levels");
    if (levels->size() > static_cast<std::size_t>(kMaxLevels))
      return Refuse<LevelFile>(error, "not a level file: more than " + std::to_string(kMaxLevels) + " levels");
    LevelFile file;
    for (std::size_t i = 0; i < levels->size(); ++i) {
      const std::string name = "level " + std::to_string(i + 1) + ": ";
      const json& entry = (*levels)[i];
      if (!entry.is_object()) return Refuse<LevelFile>(error, name + "not an object");
      const auto no = entry.find("no");
      const std::optional<int> number = no == entry.end() ? std::nullopt : SmallInt(*no);
      if (!number) return Refuse<LevelFile>(error, name + "no level number \"no\"");
      // Numbers must follow the order of the file from 1, so a level's number less one is its
      // place in the list. A second entry numbered 3 is refused as "level 2: numbered 3".
      if (*number != static_cast<int>(i) + 1)
        return Refuse<LevelFile>(error, name + "numbered " + std::to_string(*number));
      std::vector<std::string> rows, steps;
      std::string reason = ReadStrings(entry, "rows", kMaxSide, rows);
      if (reason.empty()) reason = ReadStrings(entry, "paths", kMaxColours, steps);
      // Each level in a file has to bring its solution, although MakeLevel would build one
      // without.
      if (reason.empty() && steps.empty()) reason = "no paths";
      if (!reason.empty()) return Refuse<LevelFile>(error, name + reason);
      std::optional<Level> level = MakeLevel(*number, rows, steps, &reason);
      if (!level) return Refuse<LevelFile>(error, name + reason);
      file.levels.push_back(std::move(*level));
    }
    return file;
  } catch (const std::exception& e) {
    // An exception thrown while reading becomes an ordinary refusal, so callers have one way of
    // failure to handle.
    return Refuse<LevelFile>(error, std::string("not a level file: ") + e.what());
  }
}

// Reverses ReadCells: rows start out plain, and only obstacles and dots are written over them.
std::vector<std::string> LevelRows(const Level& level) {
  std::vector<std::string> rows(static_cast<std::size_t>(level.height), std::string(static_cast<std::size_t>(level.width), kPlainChar));
  for (int i = 0; i < static_cast<int>(level.cells.size()); ++i) {
    const LevelCell& c = level.cells[static_cast<std::size_t>(i)];
    char& out = rows[static_cast<std::size_t>(i / level.width)][static_cast<std::size_t>(i % level.width)];
    if (c.kind == CellKind::Obstacle) out = kObstacleChar;
    if (c.kind == CellKind::Dot) out = static_cast<char>('A' + c.colour);
  }
  return rows;
}

// Reverses Step and expects neighbouring cells, since a difference that matches no other case is
// written as 'R'. In a level 5 wide, 0, 1, 6 becomes "RD"; a path with fewer than two cells gives
// an empty string.
std::string PathSteps(const Level& level, const std::vector<int>& path) {
  std::string steps;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const int d = path[i] - path[i - 1];
    steps += d == -level.width ? 'U' : d == level.width ? 'D' : d == -1 ? 'L' : 'R';
  }
  return steps;
}

// Writes one level per line. Strings go out without escaping, as they hold only level characters
// and step letters. A level built without steps is written with empty paths, which ParseLevelFile
// refuses because they do not join their dots.
std::string SerializeLevelFile(const LevelFile& file) {
  std::string out = "{\"levels\": [\n";
  for (std::size_t i = 0; i < file.levels.size(); ++i) {
    const Level& level = file.levels[i];
    out += "{\"no\": " + std::to_string(level.no) + ", \"rows\": [";
    const std::vector<std::string> rows = LevelRows(level);
    for (std::size_t r = 0; r < rows.size(); ++r) out += (r ? ", \"" : "\"") + rows[r] + "\"";
    out += "], \"paths\": [";
    for (std::size_t k = 0; k < level.paths.size(); ++k) out += (k ? ", \"" : "\"") + PathSteps(level, level.paths[k]) + "\"";
    // JSON allows no comma after the last entry, so that line ends without one.
    out += i + 1 < file.levels.size() ? "]},\n" : "]}\n";
  }
  out += "]}\n";
  return out;
}

}  // namespace zv::ZuRoboticFlow
