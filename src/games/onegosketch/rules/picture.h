// One Ver Ev Iradaz level as plain data: a picture outlined by numbered points (1, 2, ... in list
// order) on a square board of kBoardSize units (x right, y up, 0..kBoardSize), the segments that
// join them (pairs of point numbers, order inside a pair does not matter), the colour the picture
// takes once drawn, and four hint parts that reveal, in turn, the visiting order of one stroke
// that draws every segment. Pure data, no scene; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zv::onegosketch {

inline constexpr float kBoardSize = 10;
inline constexpr int kHintPartCount = 4;

struct SketchPoint {
  float x = 0;
  float y = 0;
  bool operator==(const SketchPoint&) const = default;
};

struct Segment {
  int a = 0;  // point numbers from 1
  int b = 0;
  bool Joins(int p, int q) const { return (a == p && b == q) || (a == q && b == p); }
  bool Touches(int p) const { return a == p || b == p; }
  int Other(int p) const { return a == p ? b : a; }
};

// One hint step: the points it labels and the number shown on each (same order).
struct HintPart {
  std::vector<int> points;
  std::vector<int> numbers;
};

struct Picture {
  std::string name;           // what it shows ("House"), for tools and messages
  std::uint32_t color = 0;    // 0xRRGGBB the finished line takes
  std::vector<SketchPoint> points;
  std::vector<Segment> segments;
  std::array<HintPart, kHintPartCount> hints;

  int PointCount() const { return static_cast<int>(points.size()); }
  const SketchPoint& Point(int number) const { return points[static_cast<std::size_t>(number - 1)]; }
};

}  // namespace zv::onegosketch
