/*
 * Makes channels by trial and choice. For each level, Progress turns its number into a difficulty
 * from 0 to 1, which sets the width, the lattice, the walk length and the winding to aim for. Walk
 * then finds a path over the lattice, ShapeOf turns it into a channel, and GenerateChannel keeps
 * the valid candidate closest to the target. All draws for a level come from one Random, so the
 * order of calls is part of the result.
 */
#include "squid/channel_generator.h"

#include <algorithm>
#include <cmath>

#include "games/squid/rules/channel_file.h"
#include "platform/services/random.h"

namespace zv::squid {

namespace {

constexpr float kJitter = 0.12f;  // corner nudge, a fraction of the lattice pitch
constexpr int kCandidates = 10;
// Bounds all attempts, failed ones included; the search stops sooner once kCandidates channels
// pass the rules.
constexpr int kWalkTries = 400;

struct Lattice {
  int cols = 0, rows = 0;
  float pitch = 1;
  Vec2 origin;  // node (0, 0)
  Vec2 At(int x, int y) const { return origin + Vec2{static_cast<float>(x) * pitch, static_cast<float>(y) * pitch}; }
};

// Level 1 gives 0 and the last level 1; level 31 of 61 gives 0.5. A single level gives 0 instead
// of dividing by zero.
float Progress(int no, int count) { return count > 1 ? static_cast<float>(no - 1) / static_cast<float>(count - 1) : 0; }

Lattice LatticeFor(float width, float t) {
  Lattice lattice;
  // Two neighbouring corners can each be nudged towards the other by kJitter of the pitch, leaving
  // 0.76 of it between them. Dividing by that share keeps room for the channel, its wall and a
  // little spare.
  const float tightest = (width + kMinWallThickness + 0.12f) / (1 - 2 * kJitter);
  lattice.pitch = std::max(tightest, 4.4f - 3.0f * t);
  // Takes off half a width at each side, plus a small margin, since the nodes lie on the centre
  // line.
  const float spanX = kBoardWidth - width - 0.1f, spanY = kBoardHeight - width - 0.1f;
  // One node more than the gaps that fit: a span of 10 at pitch 4.4 holds 2 gaps, so 3 columns.
  lattice.cols = static_cast<int>(spanX / lattice.pitch) + 1;
  lattice.rows = static_cast<int>(spanY / lattice.pitch) + 1;
  lattice.origin = {-static_cast<float>(lattice.cols - 1) * lattice.pitch * 0.5f,
                    -static_cast<float>(lattice.rows - 1) * lattice.pitch * 0.5f};
  return lattice;
}

struct Node {
  int x, y;
};

// A random self-avoiding walk of `length` nodes from the bottom row, turning with `turnChance`.
bool Walk(const Lattice& lattice, int length, float turnChance, Random& random, std::vector<Node>& path) {
  std::vector<char> used(static_cast<size_t>(lattice.cols * lattice.rows), 0);
  const auto index = [&](Node n) { return static_cast<size_t>(n.y * lattice.cols + n.x); };
  path = {{random.Range(0, lattice.cols), 0}};
  used[index(path[0])] = 1;
  // Each step forward or back costs one, which caps a search that could otherwise backtrack for
  // very long.
  int budget = 4000;
  // Depth-first with backtracking: options[i] are the untried next nodes after path[i].
  std::vector<std::vector<Node>> options(1);
  const auto fill = [&](size_t at) {
    const Node n = path[at];
    // The first node has no predecessor, so it is treated as entered from below and going up
    // counts as straight.
    const Node prev = at > 0 ? path[at - 1] : Node{n.x, n.y - 1};
    const int dx = n.x - prev.x, dy = n.y - prev.y;
    std::vector<Node> straight, turns;
    for (const Node d : {Node{1, 0}, Node{-1, 0}, Node{0, 1}, Node{0, -1}}) {
      const Node m{n.x + d.x, n.y + d.y};
      if (m.x < 0 || m.y < 0 || m.x >= lattice.cols || m.y >= lattice.rows || used[index(m)]) continue;
      (d.x == dx && d.y == dy ? straight : turns).push_back(m);
    }
    random.Shuffle(turns);
    std::vector<Node>& out = options[at];
    out.clear();
    const bool turnFirst = random.Value() < turnChance;
    if (!turnFirst) out = straight;
    out.insert(out.end(), turns.begin(), turns.end());
    if (turnFirst) out.insert(out.end(), straight.begin(), straight.end());
    // With straight preferred the list is U, L, R; reversed, it ends in U, which is popped first.
    std::reverse(out.begin(), out.end());  // taken from the back
  };
  fill(0);
  while (static_cast<int>(path.size()) < length) {
    if (--budget < 0) return false;
    std::vector<Node>& open = options.back();
    if (open.empty()) {
      if (path.size() == 1) return false;
      // Frees the dead end so another branch may pass through it.
      used[index(path.back())] = 0;
      path.pop_back();
      options.pop_back();
      continue;
    }
    // Copied out, because emplace_back below may reallocate options and leave open dangling.
    const Node next = open.back();
    open.pop_back();
    path.push_back(next);
    used[index(next)] = 1;
    options.emplace_back();
    fill(path.size() - 1);
  }
  return true;
}

// The walk's ends and corners, nudged off the lattice, the whole centred on the board.
Channel ShapeOf(const Lattice& lattice, const std::vector<Node>& path, int no, float width, Random& random) {
  Channel channel;
  channel.no = no;
  channel.width = width;
  const float nudge = lattice.pitch * kJitter;
  for (size_t i = 0; i < path.size(); ++i) {
    const bool end = i == 0 || i + 1 == path.size();
    if (!end) {
      const int dx1 = path[i].x - path[i - 1].x, dy1 = path[i].y - path[i - 1].y;
      const int dx2 = path[i + 1].x - path[i].x, dy2 = path[i + 1].y - path[i].y;
      // Equal steps in and out mean no corner, so the node is dropped.
      if (dx1 == dx2 && dy1 == dy2) continue;  // a straight run
    }
    Vec2 p = lattice.At(path[i].x, path[i].y);
    // Only corners move; the two ends keep their lattice places until the final centring.
    if (!end) p += Vec2{random.Range(-nudge, nudge), random.Range(-nudge, nudge)};
    channel.points.push_back(p);
  }
  // Centred on the board, so a short channel does not sit in a corner.
  Vec2 lo = channel.points.front(), hi = lo;
  for (Vec2 p : channel.points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Minus the middle of the bounding box: a box from 1 to 5 shifts by -3.
  const Vec2 shift = (lo + hi) * -0.5f;
  for (Vec2& p : channel.points) p = {std::round((p.x + shift.x) * 1000) / 1000, std::round((p.y + shift.y) * 1000) / 1000};
  return channel;
}

}  // namespace

float PlannedWidth(int no, int count) { return kFirstWidth + (kLastWidth - kFirstWidth) * Progress(no, count); }

// Runs from 90 degrees at the first level to 1990 at the last.
float PlannedWinding(int no, int count) { return 90 + 1900 * Progress(no, count); }

Channel GenerateChannel(int no, int count, std::uint32_t seed) {
  const float t = Progress(no, count);
  // Rounded before the lattice is built, so spacing and channel use the same width.
  const float width = std::round(PlannedWidth(no, count) * 1000) / 1000;
  const Lattice lattice = LatticeFor(width, t);
  const int nodes = lattice.cols * lattice.rows;
  // At t = 0.5 on 100 nodes the walk has 3 + 31 = 34 nodes; the first level has 3.
  const int length = std::clamp(static_cast<int>(3 + t * nodes * 0.62f), 3, nodes);
  const float turnChance = 0.3f + 0.6f * t;
  const float target = PlannedWinding(no, count);
  // The level number is mixed in, so each level can be generated on its own.
  Random random(seed * 7919u + static_cast<std::uint32_t>(no));
  Channel best;
  float bestMiss = INFINITY;
  for (int tries = 0, found = 0; tries < kWalkTries && found < kCandidates; ++tries) {
    std::vector<Node> path;
    if (!Walk(lattice, length, turnChance, random, path)) continue;
    Channel candidate = ShapeOf(lattice, path, no, width, random);
    if (!CheckChannel(candidate, no).empty()) continue;
    ++found;
    const float miss = std::fabs(Winding(candidate) - target);
    // The strict comparison keeps the earlier of two equally near candidates.
    if (miss < bestMiss) {
      bestMiss = miss;
      best = std::move(candidate);
    }
  }
  return best;
}

std::vector<Channel> GenerateChannels(int count, std::uint32_t seed) {
  std::vector<Channel> channels;
  // Progress depends on count, so another count reshapes levels even under the same seed.
  for (int no = 1; no <= count; ++no) channels.push_back(GenerateChannel(no, count, seed));
  return channels;
}

}  // namespace zv::squid
