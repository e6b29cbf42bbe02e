// The road network of a Rediduva Zeri level, built from its level line: a tree written in
// brackets, read from the start point down. A letter is a station of that car kind; "(...)" is a
// switchable track piece whose alternatives are the pieces inside it, in order (2 or 3 of them).
// Example: "(r(bg))" sends a car to the red station, or to a second switch choosing blue or green.
// Kinds: r red, b blue, g green, y yellow, p purple, o orange.
// Layout in board units: stations one unit apart in reading order, one row per depth (row 0 is
// the start point, at the top; y grows downwards); a switch sits above the middle of its
// alternatives. Pure data and functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::RationalCar {

inline constexpr std::string_view kKindLetters = "rbgypo";
inline constexpr int kMaxAlternatives = 3;
inline constexpr int kMaxDepth = 6;
inline constexpr size_t kMaxStations = 9;

struct Point {
  float x = 0, y = 0;
};

struct RoadNode {
  Point pos;
  int parent = -1;         // -1 for the start point
  std::vector<int> next;   // alternatives of a switch, or the one road out of the start point
  char station = 0;        // the kind letter of a station, 0 for the start point and switches
  bool IsSwitch() const { return next.size() > 1; }
};

struct RoadNetwork {
  std::vector<RoadNode> nodes;  // nodes[0] is the start point
  float width = 0, height = 0;  // board units
  std::vector<int> Switches() const;
  std::vector<int> Stations() const;
};

// The network of a level line, or the reason it is refused.
struct ParsedNetwork {
  std::optional<RoadNetwork> network;
  std::string error;
};
ParsedNetwork ParseNetwork(std::string_view line);

// Index of a kind letter in kKindLetters, or -1.
int KindIndex(char letter);

}  // namespace zv::RationalCar
