// Word search level data: the level file, one JSON object {"levelData": [record, ...]} whose
// record i is level index i (0-based). A record: levelId, column, rows, words (the bank, in bank
// order), color (palette, {r, g, b, a} in 0..1, one entry used per found word), wordNotInMatchList
// (bonus words), lineWidth, horizontal_Vertical_Pos, diagonalPos, charText (one single-letter
// string per cell, row by row from the top-left) and wordForHint (one hint rectangle per bank
// word). Hint rectangles are in board units: kBoardUnitsPerCell per cell, origin at the grid's
// centre, y up (hint_geometry.h).
//
// ParseLevelMeta reads the file with the app's bounded JSON reader and refuses, with a one-line
// reason naming the level, anything the board cannot play: a record that is not an object, a grid
// outside kMinSide..kMaxSide, fewer letters than cells or a letter that is not one character, an
// empty bank, a bank word longer than the grid, a palette shorter than the bank, a colour outside
// 0..1. Missing hint-record keys take their defaults. Pure data; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::wordsearch {

inline constexpr int kMinSide = 3;
inline constexpr int kMaxSide = 16;
inline constexpr int kMaxLevels = 5000;
inline constexpr std::size_t kMaxLevelFileBytes = 8u << 20;
inline constexpr float kBoardUnitsPerCell = 100;

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct HintRecord {
  std::string name;
  float xVal = 0, yVal = 0;
  float width = 100, height = 100;
  float rotationX = 0, rotationY = 0, rotationZ = 0;
  friend bool operator==(const HintRecord&, const HintRecord&) = default;
};

struct LevelRecord {
  int levelId = 0;
  int column = 0;
  int rows = 0;
  std::vector<std::string> words;
  std::vector<Rgba> color;
  std::vector<std::string> wordNotInMatchList;
  float lineWidth = 80;
  float horizontal_Vertical_Pos = 60;
  float diagonalPos = 60;
  std::vector<std::string> charText;  // one letter per entry
  std::vector<HintRecord> wordForHint;

  int CellCount() const { return column * rows; }
  // The letter of cell `index` (row * column + col).
  const std::string& Letter(int index) const { return charText[static_cast<std::size_t>(index)]; }
  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct LevelMeta {
  std::vector<LevelRecord> levelData;
};

// The parsed file, or nullopt with `error` set (when given) to a one-line reason.
std::optional<LevelMeta> ParseLevelMeta(std::string_view json, std::string* error = nullptr);

// The JSON text of a level file (one record a line), for the generator.
std::string SerializeLevelMeta(const LevelMeta& meta);

// Empty when the board can play `record`; otherwise the reason.
std::string CheckLevelRecord(const LevelRecord& record);

}  // namespace zv::wordsearch
