/*
 * Counts solutions by extending paths one cell at a time and undoing each step on the way back.
 * Step picks a path, tries its open neighbours, and asks Feasible after each move whether the
 * position can still be finished before going deeper. The grid, heads, done flags and free count
 * are shared by all depths, so each change must be undone exactly before the next neighbour is
 * tried. Results go straight into the caller's SolveResult, whose counts also stop the search.
 */
#include "flow/solver.h"

#include <array>
#include <cstdint>

namespace zv::ZuRoboticFlow {

namespace {

constexpr int kMaxCells = kMaxSide * kMaxSide;
// Grid values from 0 up are colours, so these two markers must stay negative.
constexpr signed char kFree = -1;
constexpr signed char kBlocked = -2;

class Search {
 public:
  Search(const Level& level, int limit, long maxNodes, SolveResult& result)
      : limit_(limit), maxNodes_(maxNodes), result_(result) {
    cells_ = static_cast<int>(level.cells.size());
    for (int c = 0; c < cells_; ++c) {
      const LevelCell& cell = level.cells[static_cast<std::size_t>(c)];
      // Dots carry their colour from the start, which keeps other paths out of them. Only plain
      // cells count as free.
      grid_[c] = cell.kind == CellKind::Obstacle ? kBlocked : cell.kind == CellKind::Dot ? static_cast<signed char>(cell.colour) : kFree;
      if (grid_[c] == kFree) ++free_;
      const int r = c / level.width, col = c % level.width;
      const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};
      for (int d = 0; d < 4; ++d)
        neighbours_[c][d] = level.Inside(r + dr[d], col + dc[d]) ? level.Index(r + dr[d], col + dc[d]) : -1;
    }
    colours_ = level.ColourCount();
    for (int k = 0; k < colours_; ++k) {
      const auto [a, b] = level.Dots(k);
      head_[k] = a;
      goal_[k] = b;
      paths_[k] = {a};
    }
  }

  void Run() { Step(); }

 private:
  // A path may enter its own goal but no other dot.
  bool Open(int k, int n) const { return n >= 0 && (grid_[n] == kFree || n == goal_[k]); }

  int OptionCount(int k) const {
    int count = 0;
    for (int n : neighbours_[head_[k]]) count += Open(k, n);
    return count;
  }

  void Record() {
    // Copied, because the search goes on changing paths_ after a solution is found.
    std::vector<std::vector<int>> paths(paths_.begin(), paths_.begin() + colours_);
    if (result_.solutions == 0) result_.first = std::move(paths);
    else if (result_.solutions == 1) result_.second = std::move(paths);
    ++result_.solutions;
  }

  void Step() {
    // Tested before counting, so `nodes` never exceeds maxNodes; 0 means no limit.
    if (maxNodes_ > 0 && result_.nodes >= maxNodes_) {
      result_.aborted = true;
      return;
    }
    ++result_.nodes;
    // A cell has at most four neighbours, so 5 loses to any real count. Extending just one path
    // misses nothing, since each solution must continue that path somehow, and no solution is
    // counted twice.
    int best = -1, bestCount = 5;
    for (int k = 0; k < colours_; ++k) {
      if (done_[k]) continue;
      const int count = OptionCount(k);
      if (count < bestCount) {
        best = k;
        bestCount = count;
      }
    }
    if (best < 0) {
      // All pairs are joined, but that is a solution only if no plain cell is left over.
      if (free_ == 0) Record();
      return;
    }
    if (bestCount == 0) return;
    const int k = best, from = head_[k];
    for (int n : neighbours_[from]) {
      if (!Open(k, n)) continue;
      paths_[k].push_back(n);
      // The goal is a dot, not a free cell, so the grid, head and free count stay as they are and
      // only the done flag needs undoing.
      if (n == goal_[k]) {
        done_[k] = true;
        if (Feasible()) Step();
        done_[k] = false;
      } else {
        grid_[n] = static_cast<signed char>(k);
        head_[k] = n;
        --free_;
        if (Feasible()) Step();
        ++free_;
        head_[k] = from;
        grid_[n] = kFree;
      }
      paths_[k].pop_back();
      // Checked after the undo, so that the enough-found and aborted cases unwind through all
      // depths.
      if (result_.solutions >= limit_ || result_.aborted) return;
    }
  }

  // Necessary conditions for the free cells to be filled and the open pairs to meet.
  bool Feasible() {
    // One bit per colour, for the free cells beside its head and its goal. The masks have 32 bits,
    // so kMaxColours must not exceed 32.
    std::array<std::uint32_t, kMaxCells> headOf{}, goalOf{};
    std::uint32_t unfinished = 0;
    for (int k = 0; k < colours_; ++k) {
      if (done_[k]) continue;
      unfinished |= 1u << k;
      for (int n : neighbours_[head_[k]])
        if (n >= 0) headOf[n] |= 1u << k;
      for (int n : neighbours_[goal_[k]])
        if (n >= 0) goalOf[n] |= 1u << k;
    }
    // A free cell needs two ways in and out: free cells, open heads or open goals.
    for (int c = 0; c < cells_; ++c) {
      if (grid_[c] != kFree) continue;
      int open = 0;
      for (int n : neighbours_[c]) {
        if (n < 0) continue;
        // Inner path cells and the dots of finished pairs are closed. A free corner beside one
        // free cell and one inner path cell has a single opening, so a path could enter but not
        // leave.
        if (grid_[n] == kFree) ++open;
        else if (grid_[n] >= 0 && (unfinished >> grid_[n] & 1u) && (n == head_[grid_[n]] || n == goal_[grid_[n]])) ++open;
      }
      if (open < 2) return false;
    }
    // Regions of free cells: each must touch both ends of some open pair; each open pair must
    // meet directly or through one region.
    std::array<signed char, kMaxCells> seen{};
    // A head right next to its goal needs no free cells to finish.
    std::uint32_t met = 0;
    for (int k = 0; k < colours_; ++k)
      if (!done_[k])
        for (int n : neighbours_[head_[k]])
          if (n == goal_[k]) met |= 1u << k;
    std::array<int, kMaxCells> stack{};
    for (int c = 0; c < cells_; ++c) {
      if (grid_[c] != kFree || seen[c]) continue;
      std::uint32_t heads = 0, goals = 0;
      int top = 0;
      stack[top++] = c;
      seen[c] = 1;
      while (top > 0) {
        const int x = stack[--top];
        heads |= headOf[x];
        goals |= goalOf[x];
        for (int n : neighbours_[x])
          if (n >= 0 && grid_[n] == kFree && !seen[n]) {
            seen[n] = 1;
            stack[top++] = n;
          }
      }
      // A region is filled by a path that enters from its head and leaves to its goal. With heads
      // 0 and 1 but only goal 1 at the border, the masks 011 and 010 leave 010: colour 1 can fill
      // it, colour 0 must meet elsewhere.
      const std::uint32_t both = heads & goals & unfinished;
      if (both == 0) return false;
      met |= both;
    }
    return (met & unfinished) == unfinished;
  }

  int limit_;
  long maxNodes_;
  SolveResult& result_;
  int cells_ = 0, colours_ = 0, free_ = 0;
  std::array<signed char, kMaxCells> grid_{};
  std::array<std::array<int, 4>, kMaxCells> neighbours_{};
  std::array<int, kMaxColours> head_{}, goal_{};
  std::array<bool, kMaxColours> done_{};
  std::array<std::vector<int>, kMaxColours> paths_;
};

}  // namespace

SolveResult Solve(const Level& level, int limit, long maxNodes) {
  SolveResult result;
  // The search arrays have fixed sizes, so too many colours are turned away here. The caller sees
  // 0 solutions, the same as for an unsolvable level.
  if (level.cells.empty() || level.ColourCount() == 0 || level.ColourCount() > kMaxColours) return result;
  Search search(level, limit, maxNodes, result);
  search.Run();
  return result;
}

}  // namespace zv::ZuRoboticFlow
