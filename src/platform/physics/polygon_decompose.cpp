/*
 * Splits a simple polygon into convex counter-clockwise pieces with a limited vertex count. The
 * outline is cleaned first, and returned whole if it is already convex and small enough. Otherwise
 * it is cut into triangles, which are then merged greedily across shared edges. Pieces hold
 * indices into the cleaned points until the end, so shared edges are found by exact integer
 * comparison.
 */
#include "platform/physics/polygon_decompose.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// Positive for a left turn at b, negative for a right turn, zero when straight.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

// A turn this small relative to its legs counts as straight.
bool IsStraight(Vec2 a, Vec2 b, Vec2 c) {
  return std::fabs(Turn(a, b, c)) <= 1e-6f * (b - a).Length() * (c - b).Length();
}

// Drops repeated points and straight vertices, then makes the winding counter-clockwise.
std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
  std::vector<Vec2> out;
  for (Vec2 p : in)
    if (std::isfinite(p.x) && std::isfinite(p.y) && (out.empty() || (p - out.back()).SqrLength() > 1e-12f))
      out.push_back(p);
  while (out.size() > 1 && (out.front() - out.back()).SqrLength() <= 1e-12f) out.pop_back();
  for (size_t i = 0; out.size() >= 3 && i < out.size();) {
    size_t n = out.size();
    if (IsStraight(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) {
      out.erase(out.begin() + static_cast<long>(i));
      // Steps back one vertex, because the removal gave the previous one a new neighbour and it
      // may now be straight too.
      i = i > 0 ? i - 1 : 0;
    } else {
      ++i;
    }
  }
  if (out.size() < 3) return {};
  if (SignedArea2(out) < 0) std::reverse(out.begin(), out.end());
  return out;
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so a vertex touching
// an edge blocks the ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

using Piece = std::vector<int>;

// Ear clipping of a counter-clockwise polygon into triangles (indices).
std::vector<Piece> Triangulate(const std::vector<Vec2>& pts) {
  std::vector<int> ring(pts.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<Piece> tris;
  auto at = [&](size_t k) { return pts[static_cast<size_t>(ring[k % ring.size()])]; };
  // Every pass removes one vertex or breaks out, so the loop ends even for bad input. An ear equal
  // to m means none has been found.
  while (ring.size() > 3) {
    size_t m = ring.size();
    size_t ear = m;
    for (size_t i = 0; i < m && ear == m; ++i) {
      Vec2 a = at(i + m - 1), b = at(i), c = at(i + 1);
      if (Turn(a, b, c) <= 0) continue;
      bool blocked = false;
      for (size_t j = 0; j < m && !blocked; ++j) {
        if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
        Vec2 p = at(j);
        // A vertex at the same position as a corner, as where an outline touches itself, would
        // otherwise count as inside and block the ear.
        if (p == a || p == b || p == c) continue;
        blocked = InTriangle(p, a, b, c);
      }
      if (!blocked) ear = i;
    }
    if (ear == m) {
      // No clean ear: the input crosses itself. Clip the sharpest convex corner and go on.
      float best = 0;
      for (size_t i = 0; i < m; ++i) {
        float t = Turn(at(i + m - 1), at(i), at(i + 1));
        if (t > best) { best = t; ear = i; }
      }
      if (ear == m) break;  // nothing convex is left
    }
    size_t prev = (ear + m - 1) % m, next = (ear + 1) % m;
    // A straight corner is removed without a triangle, since it would cover almost no area.
    if (!IsStraight(at(prev), at(ear), at(next))) tris.push_back({ring[prev], ring[ear], ring[next]});
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  if (ring.size() == 3 && Turn(at(0), at(1), at(2)) > 0) tris.push_back(ring);
  return tris;
}

std::vector<Vec2> PointsOf(const Piece& piece, const std::vector<Vec2>& pts) {
  std::vector<Vec2> out;
  out.reserve(piece.size());
  for (int i : piece) out.push_back(pts[static_cast<size_t>(i)]);
  return out;
}

// The union of two pieces that share the edge u→v (in `a`) / v→u (in `b`), or empty.
Piece JoinAtSharedEdge(const Piece& a, const Piece& b) {
  size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    int u = a[i], v = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      if (b[j] != v || b[(j + 1) % nb] != u) continue;
      Piece out;
      // With a = {0, 1, 2} and b = {0, 2, 3}, the shared edge is 2→0 in a and 0→2 in b. This loop
      // gives 0, 1, 2 and the next adds 3, so the order stays counter-clockwise.
      for (size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);  // v ... u
      for (size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);      // after u, before v
      return out;
    }
  }
  return {};
}

// Greedy merging of neighbours while the result stays convex and within `maxVertices`.
void MergePieces(std::vector<Piece>& pieces, const std::vector<Vec2>& pts, size_t maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t a = 0; a < pieces.size() && !merged; ++a) {
      for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
        // The two shared vertices count once: two triangles make 3 + 3 - 2 = 4, so with a limit of
        // 3 nothing is merged.
        if (pieces[a].size() + pieces[b].size() - 2 > maxVertices) continue;
        Piece joined = JoinAtSharedEdge(pieces[a], pieces[b]);
        if (joined.empty() || !IsConvexCcw(PointsOf(joined, pts))) continue;
        pieces[a] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<long>(b));
        // Ends both loops and starts the search over, since the erase shifted the indices and the
        // larger piece may fit others.
        merged = true;
      }
    }
  }
}

}  // namespace

// Twice the area, positive for counter-clockwise winding: a unit square gives 2 or -2. An empty
// polygon gives 0.
float SignedArea2(const std::vector<Vec2>& polygon) {
  float sum = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) sum += Vec2::Cross(polygon[i], polygon[(i + 1) % n]);
  return sum;
}

bool IsConvexCcw(const std::vector<Vec2>& polygon) {
  size_t n = polygon.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
    // Slight right turns within the straightness tolerance are accepted, so rounding does not make
    // a piece count as concave.
    if (Turn(a, b, c) < 0 && !IsStraight(a, b, c)) return false;
  }
  return SignedArea2(polygon) > 0;
}

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices) {
  // A piece needs at least three vertices, so smaller limits are raised to 3.
  size_t limit = static_cast<size_t>(std::max(3, maxVertices));
  std::vector<Vec2> pts = Clean(polygon);
  // Clean has already fixed the winding, so this catches outlines with next to no net area, such
  // as a figure eight whose halves cancel out. The result is then empty.
  if (pts.empty() || SignedArea2(pts) <= 1e-12f) return {};
  if (pts.size() <= limit && IsConvexCcw(pts)) return {pts};
  std::vector<Piece> pieces = Triangulate(pts);
  MergePieces(pieces, pts, limit);
  std::vector<std::vector<Vec2>> out;
  out.reserve(pieces.size());
  for (const Piece& p : pieces) out.push_back(PointsOf(p, pts));
  return out;
}

}  // namespace zv
