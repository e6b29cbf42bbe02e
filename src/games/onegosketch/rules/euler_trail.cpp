#include "games/onegosketch/rules/euler_trail.h"

#include <algorithm>

namespace zv::onegosketch {

namespace {

bool InRange(const Segment& s, int pointCount) { return s.a >= 1 && s.b >= 1 && s.a <= pointCount && s.b <= pointCount; }

}  // namespace

std::optional<std::vector<int>> FindEulerTrail(int pointCount, const std::vector<Segment>& segments) {
  if (segments.empty() || pointCount <= 0) return std::nullopt;
  // Adjacency as (neighbour, segment index), per point.
  std::vector<std::vector<std::pair<int, int>>> around(static_cast<std::size_t>(pointCount) + 1);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    if (!InRange(s, pointCount) || s.a == s.b) return std::nullopt;
    around[static_cast<std::size_t>(s.a)].push_back({s.b, static_cast<int>(i)});
    around[static_cast<std::size_t>(s.b)].push_back({s.a, static_cast<int>(i)});
  }
  int start = segments.front().a, odd = 0;
  for (int p = 1; p <= pointCount; ++p) {
    if (around[static_cast<std::size_t>(p)].size() % 2 == 1) {
      if (odd == 0) start = p;
      ++odd;
    }
  }
  if (odd != 0 && odd != 2) return std::nullopt;

  // Hierholzer's walk with an explicit stack; neighbours in list order keep it deterministic.
  std::vector<bool> used(segments.size(), false);
  std::vector<std::size_t> next(around.size(), 0);
  std::vector<int> stack{start}, trail;
  while (!stack.empty()) {
    const int p = stack.back();
    auto& edges = around[static_cast<std::size_t>(p)];
    std::size_t& at = next[static_cast<std::size_t>(p)];
    while (at < edges.size() && used[static_cast<std::size_t>(edges[at].second)]) ++at;
    if (at == edges.size()) {
      trail.push_back(p);
      stack.pop_back();
    } else {
      used[static_cast<std::size_t>(edges[at].second)] = true;
      stack.push_back(edges[at].first);
    }
  }
  if (trail.size() != segments.size() + 1) return std::nullopt;  // not connected
  std::reverse(trail.begin(), trail.end());
  return trail;
}

bool IsEulerTrail(const std::vector<int>& trail, const std::vector<Segment>& segments) {
  if (trail.size() != segments.size() + 1) return false;
  std::vector<bool> drawn(segments.size(), false);
  for (std::size_t i = 1; i < trail.size(); ++i) {
    bool found = false;
    for (std::size_t s = 0; s < segments.size() && !found; ++s) {
      if (!drawn[s] && segments[s].Joins(trail[i - 1], trail[i])) drawn[s] = found = true;
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace zv::onegosketch
