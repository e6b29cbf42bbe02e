// One-stroke drawability of a segment list: an Euler trail (every segment exactly once, in one
// continuous stroke) exists when the segments form one connected piece with zero or two points of
// odd degree. FindEulerTrail returns such a trail as the points visited in order (segments + 1
// entries), starting at an odd point when there is one. Points are numbered from 1; segments
// naming a point outside 1..pointCount have no trail. The one-stroke graph rules
// (games/common/one_stroke) decide, on the points numbered from 0. Deterministic; any thread.
#pragma once

#include <optional>
#include <vector>

#include "games/onegosketch/rules/picture.h"

namespace zv::onegosketch {

std::optional<std::vector<int>> FindEulerTrail(int pointCount, const std::vector<Segment>& segments);

// True when `trail` (points in visiting order) draws each of `segments` exactly once.
bool IsEulerTrail(const std::vector<int>& trail, const std::vector<Segment>& segments);

}  // namespace zv::onegosketch
