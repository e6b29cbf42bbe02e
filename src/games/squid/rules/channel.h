// Squid channels: a channel is a centre line (a polyline of world points, start first, goal last)
// of constant width on a board of kBoardWidth × kBoardHeight world units centred on the origin.
// Everything farther than width / 2 from the centre line is wall. The needle's tip is a disc of
// kTipRadius: it touches a wall when its centre lies farther than width / 2 − kTipRadius from the
// centre line, and it reaches the goal when its centre comes within GoalRadius of the last point.
// Pure geometry; any thread.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace zv::squid {

inline constexpr float kBoardWidth = 9.0f;
inline constexpr float kBoardHeight = 14.0f;
inline constexpr float kTipRadius = 0.12f;
// The longest step of a swept tip: well under the thinnest wall between two arms of a channel.
inline constexpr float kSweepStep = 0.04f;
inline constexpr float kMinWidth = 0.55f;
inline constexpr float kMaxWidth = 2.4f;
// Arms of one channel that are not neighbours keep at least this much wall between them.
inline constexpr float kMinWallThickness = 0.4f;

struct Channel {
  int no = 0;  // 1 for the first level
  float width = 1;
  std::vector<Vec2> points;  // centre line, at least two points

  Vec2 Start() const { return points.empty() ? Vec2{} : points.front(); }
  Vec2 Goal() const { return points.empty() ? Vec2{} : points.back(); }
  float GoalRadius() const { return width * 0.5f; }
};

// Distance from p to the segment a–b.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
// Distance from p to the centre line.
float DistanceToCentreLine(const Channel& channel, Vec2 p);
// Smallest distance between the segments a–b and c–d (0 when they cross).
float SegmentDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// A tip centred at p touches a wall: it is off the channel by `margin` less than the free room, or
// outside the board.
bool TipTouchesWall(const Channel& channel, Vec2 p, float margin = 0);
bool TipAtGoal(const Channel& channel, Vec2 p);

// Sum of the absolute turning angles of the centre line, in degrees.
float Winding(const Channel& channel);
// Length of the centre line.
float Length(const Channel& channel);

}  // namespace zv::squid
