#include "ballsort/solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <queue>

#include "games/ballsort/rules/ball_sort_rules.h"

namespace zv::zuballsort {

namespace {

// A holder is packed into 16 bits: ball i (from the bottom) in bits 4i..4i+3 as group id + 1,
// 0 past the top. So capacity 4 and group ids below 15 fit.
using Code = std::uint16_t;
constexpr int kCodes = 1 << 16;
constexpr int kBitsPerBall = 4;
static_assert(kHolderCapacity * kBitsPerBall == 16, "a holder code holds exactly one full holder");
static_assert(kBallColorCount < 16, "group ids must fit a nibble");

// What the search needs about every holder code, computed once through the game's rules.
struct CodeTable {
  std::vector<HolderBalls> balls;  // decoded; empty also for codes that are no holder
  std::vector<std::uint8_t> size, topRun, runs, complete, uniform;
  std::vector<std::int8_t> bottom, top;  // group ids, -1 when empty
  // Balls one tap moves, by the source's top run length, the target's size and whether the
  // target's top has the source's group: BallsMovedByTap depends on nothing else.
  std::uint8_t moved[kHolderCapacity + 1][kHolderCapacity + 1][2] = {};

  CodeTable()
      : balls(kCodes), size(kCodes), topRun(kCodes), runs(kCodes), complete(kCodes), uniform(kCodes),
        bottom(kCodes, -1), top(kCodes, -1) {
    for (int code = 0; code < kCodes; ++code) {
      HolderBalls decoded;
      int rest = code;
      for (; rest & 15; rest >>= kBitsPerBall) decoded.push_back((rest & 15) - 1);
      if (rest != 0) continue;  // a gap below a ball: no holder
      size[code] = static_cast<std::uint8_t>(decoded.size());
      for (std::size_t i = 0; i < decoded.size(); ++i) runs[code] += i == 0 || decoded[i] != decoded[i - 1];
      for (std::size_t i = decoded.size(); i > 0 && decoded[i - 1] == decoded.back(); --i) ++topRun[code];
      complete[code] = IsHolderComplete(decoded);
      uniform[code] = IsBoardSolved({decoded});
      if (!decoded.empty()) {
        bottom[code] = static_cast<std::int8_t>(decoded.front());
        top[code] = static_cast<std::int8_t>(decoded.back());
      }
      balls[code] = std::move(decoded);
    }
    for (int run = 1; run <= kHolderCapacity; ++run) {
      for (int to = 0; to <= kHolderCapacity; ++to) {
        for (int same = 0; same < 2; ++same) {
          const HolderBalls target(static_cast<std::size_t>(to), same ? 0 : 1);
          moved[run][to][same] = static_cast<std::uint8_t>(BallsMovedByTap(HolderBalls(run, 0), target));
        }
      }
    }
  }
};

const CodeTable& Table() {
  static const CodeTable table;
  return table;
}

struct State {
  Code holders[kMaxSolverHolders] = {};
};

struct Key {
  std::uint64_t words[kMaxSolverHolders / 4] = {};
  bool operator==(const Key& o) const { return std::equal(words, words + kMaxSolverHolders / 4, o.words); }
};

// Holder order does not matter: the key packs the sorted codes.
Key CanonicalKey(const State& state, int count) {
  Code sorted[kMaxSolverHolders];
  for (int i = 0; i < count; ++i) {  // insertion sort: a handful of holders
    const Code code = state.holders[i];
    int j = i;
    for (; j > 0 && sorted[j - 1] > code; --j) sorted[j] = sorted[j - 1];
    sorted[j] = code;
  }
  Key key;
  for (int i = 0; i < count; ++i) key.words[i / 4] |= std::uint64_t{sorted[i]} << (16 * (i % 4));
  return key;
}

std::uint64_t HashKey(const Key& key) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (const std::uint64_t w : key.words) {
    h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  return h ^ (h >> 31);
}

// Open-addressing map from canonical key to the fewest taps seen.
class SeenStates {
 public:
  SeenStates() { Resize(1 << 14); }

  // True when `key` is new or now reached in fewer taps (and records `taps`).
  bool Improve(const Key& key, int taps) {
    if ((used_ + 1) * 2 > slots_.size()) Resize(slots_.size() * 2);
    std::size_t i = HashKey(key) & (slots_.size() - 1);
    while (taps_[i] != 0) {
      if (slots_[i] == key) {
        if (taps_[i] - 1 <= taps) return false;
        taps_[i] = taps + 1;
        return true;
      }
      i = (i + 1) & (slots_.size() - 1);
    }
    slots_[i] = key;
    taps_[i] = taps + 1;
    ++used_;
    return true;
  }

 private:
  void Resize(std::size_t size) {
    std::vector<Key> oldSlots = std::move(slots_);
    std::vector<int> oldTaps = std::move(taps_);
    slots_.assign(size, Key{});
    taps_.assign(size, 0);
    used_ = 0;
    for (std::size_t i = 0; i < oldSlots.size(); ++i) {
      if (oldTaps[i] != 0) Improve(oldSlots[i], oldTaps[i] - 1);
    }
  }

  std::vector<Key> slots_;
  std::vector<int> taps_;  // taps + 1; 0 = free slot
  std::size_t used_ = 0;
};

// Admissible and consistent: each run of equal balls needs a tap of its own, except one bottom
// run per colour, which may stay; one tap lowers this by at most 1.
int Estimate(const State& state, int count) {
  const CodeTable& table = Table();
  int runs = 0;
  unsigned bottoms = 0;
  for (int i = 0; i < count; ++i) {
    runs += table.runs[state.holders[i]];
    if (table.bottom[state.holders[i]] >= 0) bottoms |= 1u << table.bottom[state.holders[i]];
  }
  return runs - std::popcount(bottoms);
}

struct Node {
  State state;
  int parent = -1;
  int taps = 0;
  Tap tap;
};

struct OpenEntry {
  int f, h, node;
  bool operator>(const OpenEntry& o) const {
    if (f != o.f) return f > o.f;
    if (h != o.h) return h > o.h;
    return node < o.node;  // newest first: dives along a plateau of equal estimates
  }
};

struct SearchResult {
  Solution::Result result = Solution::Result::GaveUp;
  std::vector<Tap> moves;
  long expanded = 0;  // states whose taps were tried
  long states = 0;    // states stored
};

std::vector<Tap> PathTo(const std::vector<Node>& nodes, int node) {
  std::vector<Tap> moves;
  for (; nodes[node].parent >= 0; node = nodes[node].parent) moves.push_back(nodes[node].tap);
  std::reverse(moves.begin(), moves.end());
  return moves;
}

bool IsSolvedState(const State& state, int count) {
  const CodeTable& table = Table();
  std::vector<HolderBalls> holders;
  holders.reserve(count);
  for (int i = 0; i < count; ++i) holders.push_back(table.balls[state.holders[i]]);
  return IsBoardSolved(holders);
}

SearchResult Search(const State& start, int count, int weight, int maxStates) {
  const CodeTable& table = Table();
  SearchResult out;
  std::vector<Node> nodes;
  nodes.push_back({start, -1, 0, {}});
  SeenStates seen;
  seen.Improve(CanonicalKey(start, count), 0);
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open;
  auto finish = [&](Solution::Result result, int goal) {
    out.result = result;
    if (goal >= 0) out.moves = PathTo(nodes, goal);
    out.states = static_cast<long>(nodes.size());
    return out;
  };
  const int h0 = Estimate(start, count);
  open.push({weight * h0, h0, 0});
  while (!open.empty()) {
    const OpenEntry entry = open.top();
    open.pop();
    const Node node = nodes[entry.node];
    if (entry.h == 0 && IsSolvedState(node.state, count)) return finish(Solution::Result::Solved, entry.node);
    if (static_cast<long>(nodes.size()) >= maxStates) return finish(Solution::Result::GaveUp, -1);
    ++out.expanded;
    for (int from = 0; from < count; ++from) {
      const Code fromCode = node.state.holders[from];
      if (table.size[fromCode] == 0 || table.complete[fromCode]) continue;
      bool emptyTried = false;
      for (int to = 0; to < count; ++to) {
        if (to == from) continue;
        const Code toCode = node.state.holders[to];
        const int toSize = table.size[toCode];
        if (toSize == 0) {
          if (emptyTried || table.uniform[fromCode]) continue;
          emptyTried = true;
        }
        const int moved = table.moved[table.topRun[fromCode]][toSize][table.top[fromCode] == table.top[toCode]];
        if (moved == 0) continue;
        const int group = table.top[fromCode] + 1;
        Node child{node.state, entry.node, node.taps + 1, {from, to}};
        child.state.holders[from] = static_cast<Code>(fromCode & ((1u << (kBitsPerBall * (table.size[fromCode] - moved))) - 1));
        Code added = toCode;
        for (int k = 0; k < moved; ++k) added = static_cast<Code>(added | group << (kBitsPerBall * (toSize + k)));
        child.state.holders[to] = added;
        if (!seen.Improve(CanonicalKey(child.state, count), child.taps)) continue;
        const int h = Estimate(child.state, count);
        nodes.push_back(child);
        // With a consistent estimate a child at estimate 0 has the smallest f in the queue.
        if (h == 0 && IsSolvedState(child.state, count)) return finish(Solution::Result::Solved, int(nodes.size()) - 1);
        open.push({child.taps + weight * h, h, static_cast<int>(nodes.size()) - 1});
      }
    }
  }
  return finish(Solution::Result::Unsolvable, -1);
}

// The start state, or an error when the level cannot be searched.
std::string StartState(const Level& level, State& state) {
  if (static_cast<int>(level.map.size()) > kMaxSolverHolders) {
    return "more than " + std::to_string(kMaxSolverHolders) + " holders";
  }
  if (std::string error = CheckLevel(level, level.no); !error.empty()) return error;
  for (std::size_t h = 0; h < level.map.size(); ++h) {
    Code code = 0;
    for (std::size_t b = 0; b < level.map[h].values.size(); ++b) {
      code = static_cast<Code>(code | (level.map[h].values[b] + 1) << (kBitsPerBall * b));
    }
    state.holders[h] = code;
  }
  return {};
}

}  // namespace

Solution SolveLevel(const Level& level, const SolverOptions& options) {
  Solution solution;
  State start;
  solution.error = StartState(level, start);
  if (!solution.error.empty()) {
    solution.result = Solution::Result::Invalid;
    return solution;
  }
  const int count = static_cast<int>(level.map.size());
  SearchResult found;
  if (options.exactStates > 0) {
    found = Search(start, count, 1, options.exactStates);
    solution.optimal = found.result == Solution::Result::Solved;
    solution.expanded = found.expanded;
    solution.states = found.states;
  }
  if (found.result == Solution::Result::GaveUp && options.fallbackStates > 0) {
    found = Search(start, count, std::max(1, options.fallbackWeight), options.fallbackStates);
    solution.expanded += found.expanded;
    solution.states += found.states;
  }
  solution.result = found.result;
  solution.moves = std::move(found.moves);
  solution.taps = static_cast<int>(solution.moves.size());
  return solution;
}

bool ReplaySolution(const Level& level, const std::vector<Tap>& moves, std::string* error) {
  std::vector<HolderBalls> holders;
  for (const LevelColumn& column : level.map) holders.push_back(column.values);
  const int count = static_cast<int>(holders.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Tap& tap = moves[i];
    const bool inRange = tap.from >= 0 && tap.from < count && tap.to >= 0 && tap.to < count && tap.from != tap.to;
    if (!inRange || ApplyTap(holders[tap.from], holders[tap.to]) == 0) {
      if (error) *error = "tap " + std::to_string(i + 1) + " is not allowed";
      return false;
    }
  }
  if (!IsBoardSolved(holders)) {
    if (error) *error = "the board is not solved after the taps";
    return false;
  }
  return true;
}

const char* ResultName(Solution::Result result) {
  switch (result) {
    case Solution::Result::Solved: return "solved";
    case Solution::Result::Unsolvable: return "not solvable";
    case Solution::Result::GaveUp: return "search limit reached";
    case Solution::Result::Invalid: return "invalid";
  }
  return "invalid";
}

}  // namespace zv::zuballsort
