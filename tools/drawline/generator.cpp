/*
 * Makes figures to be drawn in one stroke: connected graphs with either no odd point or two, the
 * condition for a line that uses each edge once. GenerateLevels fixes the size of each figure and
 * asks MakeLevel for it, which places points, joins them into a tree, adds edges, repairs the
 * parity and checks the result, starting afresh when a stage fails. The stages work on one Builder
 * and draw from one Dice, so adding, dropping or reordering a draw changes all the figures that
 * follow for a given seed.
 */
#include "drawline/generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace zv::drawline {

namespace {

using one_stroke::Edge;
using one_stroke::Point;

constexpr float kMargin = 1.0f;          // points keep this far from the board's sides
constexpr float kMinPointGap = 1.7f;     // between two points
constexpr float kMinClearance = 0.6f;    // between an edge and a point it does not end at
constexpr float kMinAngleDegrees = 20;   // between two edges at a point
// Spent anew for each edge count that GenerateLevels asks for, not once per level.
constexpr int kAttemptsPerLevel = 400;

// The standard fixes the output of mt19937 but not that of the library's distributions, so mapping
// the numbers by hand keeps the draws the same with every library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : rng_(seed) {}
  // Dropping 8 of the 32 bits leaves 24, which a float holds exactly; divided by 2^24 they give a
  // fraction from 0 to just below 1.
  float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng_() >> 8) / 16777216.0f; }
  // `n` must be above 0, since it is the divisor; callers check for an empty list first.
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

 private:
  std::mt19937 rng_;
};

float Round2(float v) { return std::round(v * 100) / 100; }

struct Builder {
  Level level;

  Point P(int i) const { return level.points[static_cast<std::size_t>(i)]; }

  // Edges have no direction, so both orders of the ends are compared.
  bool HasEdge(int a, int b) const {
    return std::any_of(level.edges.begin(), level.edges.end(),
                       [&](const Edge& e) { return (e.a == a && e.b == b) || (e.a == b && e.b == a); });
  }

  float AngleBetween(Point at, Point u, Point v) const {
    const float ux = u.x - at.x, uy = u.y - at.y, vx = v.x - at.x, vy = v.y - at.y;
    const float c = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
    // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN.
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
  }

  // Holds the layout rules for every edge added later, so tree, extra and parity edges all obey
  // them. For the angle rule, take an edge from (1, 1) to (5, 1): a new one from (1, 1) to (5, 2)
  // makes about 14 degrees and is refused, one to (5, 3) makes about 27 and passes.
  bool CanAdd(int a, int b) const {
    if (a == b || HasEdge(a, b)) return false;
    for (int p = 0; p < static_cast<int>(level.points.size()); ++p)
      if (p != a && p != b && one_stroke::DistanceToSegment(P(p), P(a), P(b)) < kMinClearance) return false;
    for (const Edge& e : level.edges) {
      if (one_stroke::SegmentsCross(P(a), P(b), P(e.a), P(e.b))) return false;
      for (int end : {a, b}) {
        const int other = end == a ? b : a;
        if (e.a == end && AngleBetween(P(end), P(other), P(e.b)) < kMinAngleDegrees) return false;
        if (e.b == end && AngleBetween(P(end), P(other), P(e.a)) < kMinAngleDegrees) return false;
      }
    }
    return true;
  }

  // Counted from the edge list each time, so there is no stored degree to update when edges come
  // and go.
  int Degree(int p) const {
    return static_cast<int>(
        std::count_if(level.edges.begin(), level.edges.end(), [&](const Edge& e) { return e.a == p || e.b == p; }));
  }

  std::vector<int> OddPoints() const {
    std::vector<int> odd;
    for (int p = 0; p < static_cast<int>(level.points.size()); ++p)
      if (Degree(p) % 2) odd.push_back(p);
    return odd;
  }

  // Removes edge i when the graph stays connected without it.
  bool RemoveIfNotBridge(std::size_t i) {
    const Edge removed = level.edges[i];
    level.edges.erase(level.edges.begin() + static_cast<std::ptrdiff_t>(i));
    if (one_stroke::IsConnected(level)) return true;
    // The edge returns to its old index, so a caller looping over the indices sees the list
    // unchanged.
    level.edges.insert(level.edges.begin() + static_cast<std::ptrdiff_t>(i), removed);
    return false;
  }
};

bool PlacePoints(Builder& b, int n, Dice& dice) {
  for (int tries = 0; static_cast<int>(b.level.points.size()) < n; ++tries) {
    // The tries are counted over all the points together. Early points can leave no room for the
    // rest, and then a fresh start helps more than further tries.
    if (tries > 4000) return false;
    // Braces fix the order of evaluation, so x is drawn before y with every compiler.
    const Point p{Round2(dice.Uniform(kMargin, kBoardSize - kMargin)), Round2(dice.Uniform(kMargin, kBoardSize - kMargin))};
    const bool apart = std::all_of(b.level.points.begin(), b.level.points.end(),
                                   [&](Point q) { return one_stroke::Distance(p, q) >= kMinPointGap; });
    if (apart) b.level.points.push_back(p);
  }
  return true;
}

// A random spanning tree of short edges, grown from point 0.
bool ConnectAll(Builder& b, Dice& dice) {
  const int n = static_cast<int>(b.level.points.size());
  std::vector<bool> in(static_cast<std::size_t>(n), false);
  in[0] = true;
  for (int added = 1; added < n; ++added) {
    std::vector<std::pair<float, Edge>> options;
    for (int a = 0; a < n; ++a)
      for (int c = 0; c < n; ++c)
        if (in[static_cast<std::size_t>(a)] && !in[static_cast<std::size_t>(c)] && b.CanAdd(a, c))
          options.push_back({one_stroke::Distance(b.P(a), b.P(c)), {a, c}});
    // The layout rules can bar every edge from the tree to the points outside it; MakeLevel then
    // begins again with new points.
    if (options.empty()) return false;
    std::sort(options.begin(), options.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // One of the three shortest is drawn, which keeps edges short but lets the trees vary.
    const Edge pick = options[static_cast<std::size_t>(dice.Below(std::min<int>(3, static_cast<int>(options.size()))))].second;
    b.level.edges.push_back(pick);
    // Options are stored as tree point first, new point second, so `b` is the one that has just
    // joined.
    in[static_cast<std::size_t>(pick.b)] = true;
  }
  return true;
}

void AddEdgesUpTo(Builder& b, int edges, Dice& dice) {
  const int n = static_cast<int>(b.level.points.size());
  while (static_cast<int>(b.level.edges.size()) < edges) {
    std::vector<std::pair<float, Edge>> options;
    for (int a = 0; a < n; ++a)
      for (int c = a + 1; c < n; ++c)
        if (b.CanAdd(a, c)) options.push_back({one_stroke::Distance(b.P(a), b.P(c)), {a, c}});
    // Stopping short is no failure here; MakeLevel decides later whether the edge count is close
    // enough.
    if (options.empty()) return;
    std::sort(options.begin(), options.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    b.level.edges.push_back(options[static_cast<std::size_t>(dice.Below(std::min<int>(4, static_cast<int>(options.size()))))].second);
  }
}

// Brings the odd points down (or up) to `wantOdd` by joining or parting odd points.
bool FixParity(Builder& b, int wantOdd, Dice& dice) {
  // The number of odd points in a graph is always even, and each change below alters it by two at
  // most, so reaching `wantOdd` can take several rounds. The guard bounds them.
  for (int guard = 0; guard < 64; ++guard) {
    std::vector<int> odd = b.OddPoints();
    if (static_cast<int>(odd.size()) == wantOdd) return true;
    bool changed = false;
    if (static_cast<int>(odd.size()) > wantOdd) {
      // Join two odd points, or take away an edge between two.
      for (std::size_t i = 0; i < odd.size() && !changed; ++i)
        for (std::size_t j = i + 1; j < odd.size() && !changed; ++j)
          if (b.CanAdd(odd[i], odd[j])) {
            // One more edge makes both ends even: with four odd points and two wanted, a single
            // join is enough.
            b.level.edges.push_back({odd[i], odd[j]});
            changed = true;
          }
      for (std::size_t e = 0; e < b.level.edges.size() && !changed; ++e) {
        const Edge edge = b.level.edges[e];
        // Taking an edge away also makes both odd ends even, but it must not split the figure.
        if (b.Degree(edge.a) % 2 && b.Degree(edge.b) % 2) changed = b.RemoveIfNotBridge(e);
      }
    } else {
      // No odd point but two wanted: one more edge between even points, or one fewer.
      const int n = static_cast<int>(b.level.points.size());
      // The random start varies which point gets the edge. With n = 5 and start = 3, the first
      // pair tried is 3 and 4, at k = 4; row 4 has no pair with a < c, so row 0 comes next.
      const int start = dice.Below(n);
      for (int k = 0; k < n * n && !changed; ++k) {
        const int a = (start + k / n) % n, c = k % n;
        if (a < c && b.CanAdd(a, c)) {
          b.level.edges.push_back({a, c});
          changed = true;
        }
      }
      // Reached without a change only when no edge can be added; with all points even, removing
      // one also leaves two odd points.
      for (std::size_t e = 0; e < b.level.edges.size() && !changed; ++e) changed = b.RemoveIfNotBridge(e);
    }
    if (!changed) return false;
  }
  return false;
}

// The figure moved to the board's centre and grown to fill the space inside the margins (never
// shrunk), which keeps every gap, clearance and angle the checks asked for.
Level Centred(Level level) {
  // The bounds start inside out, so the first point sets all four.
  float x0 = kBoardSize, y0 = kBoardSize, x1 = 0, y1 = 0;
  for (const Point& p : level.points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const float room = kBoardSize - 2 * kMargin;
  // One factor serves both axes, which keeps the angles. With a room of 8 and a figure 5 wide and
  // 4 high it is min(1.6, 2) = 1.6. The 0.01 prevents a division by zero for a flat figure.
  const float scale = std::max(1.0f, std::min(room / std::max(x1 - x0, 0.01f), room / std::max(y1 - y0, 0.01f)));
  Level out = level;
  for (Point& p : out.points) {
    p.x = Round2(kBoardSize / 2 + (p.x - (x0 + x1) / 2) * scale);
    p.y = Round2(kBoardSize / 2 + (p.y - (y0 + y1) / 2) * scale);
  }
  // Rounding the moved points can break a limit that was only just met, so the figure is checked
  // again and the unmoved one, which has already passed, is kept if that fails.
  return one_stroke::CheckGraph(out, LevelCheckOptions()).empty() ? out : level;
}

std::optional<Level> MakeLevel(int points, int edges, int wantOdd, Dice& dice) {
  for (int attempt = 0; attempt < kAttemptsPerLevel; ++attempt) {
    Builder b;
    if (!PlacePoints(b, points, dice) || !ConnectAll(b, dice)) continue;
    AddEdgesUpTo(b, edges, dice);
    if (!FixParity(b, wantOdd, dice)) continue;
    const int made = static_cast<int>(b.level.edges.size());
    // The parity repair adds or removes edges and AddEdgesUpTo may stop early, so a request for 8
    // accepts 6 to 10.
    if (made < edges - 2 || made > edges + 2) continue;
    if (!one_stroke::CheckGraph(b.level, LevelCheckOptions()).empty()) continue;
    return Centred(b.level);
  }
  return std::nullopt;
}

// Takes no draw, so the first level is the same for every seed. Each point has two edges, hence no
// odd point.
Level Triangle() { return {{{2.5f, 2.8f}, {7.5f, 2.8f}, {5.0f, 7.2f}}, {{0, 1}, {1, 2}, {2, 0}}}; }

}  // namespace

std::vector<Level> GenerateLevels(int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<Level> levels;
  if (count <= 0) return levels;
  levels.push_back(Triangle());
  for (int i = 1; i < count; ++i) {
    // Points grow fast at first and slowly later; edges from a ring towards about 2.2 per point.
    const float progress = static_cast<float>(i) / static_cast<float>(std::max(1, count - 1));
    // Gives 4 points at i = 1, 5 at i = 2, 11 at i = 100, and the cap of 13 from i = 144.
    const int points = std::min(13, 4 + static_cast<int>(std::sqrt(static_cast<float>(i)) * 0.75f));
    // Figures without odd points appear only in the first third, at every third index: for a count
    // of 30, at 3, 6 and 9.
    const int wantOdd = i > count / 3 || i % 3 != 0 ? 2 : 0;
    // A figure too dense for its points is asked again with one edge fewer, down to a ring.
    for (int edges = std::max(points, static_cast<int>(std::lround(points * (1.0f + 1.2f * progress))));
         edges >= points; --edges)
      if (std::optional<Level> level = MakeLevel(points, edges, wantOdd, dice)) {
        levels.push_back(std::move(*level));
        break;
      }
  }
  // Harder in order: more edges, and with two odd points after none.
  std::stable_sort(levels.begin() + 1, levels.end(), [](const Level& x, const Level& y) {
    // The sort begins after the triangle, which therefore stays first; levels equal in both counts
    // keep the order they were made in.
    const int ox = one_stroke::OddPointCount(x), oy = one_stroke::OddPointCount(y);
    return x.edges.size() != y.edges.size() ? x.edges.size() < y.edges.size() : ox < oy;
  });
  return levels;
}

}  // namespace zv::drawline
