/*
 * Turns random numbers into puzzle levels by guess and proof. An attempt grows a crossing-free
 * cover of the board, deals colours to its paths, then alternates solving and splitting until the
 * solver finds a single solution or the attempt is given up. One random generator runs through all
 * attempts and bands, so an extra draw anywhere, or a change to an early band, shifts what
 * follows. Failed attempts come back as nullopt and are repeated, and the accepted ones are sorted
 * by search size and thinned out to the number wanted.
 */
#include "flow/generator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "flow/solver.h"
#include "platform/services/random.h"

namespace zv::ZuRoboticFlow {

namespace {

using Path = std::deque<int>;

// The second pass of RandomCover tries to bring shorter paths up to this length. It is a goal, not
// a guarantee: a path of two cells that finds no partner is kept.
constexpr int kMinPathLength = 3;
// Each failed round adds one colour, so a band's colour limit often ends the splitting first.
constexpr int kMaxSplits = 24;
constexpr long kMaxSearch = 50000;  // positions; a candidate needing more is dropped

// A cover is the solution before it has colours. Each path lists its cells (row * width + column)
// from one end to the other, and no cell is in two paths.
struct Cover {
  int width = 0, height = 0;
  std::vector<bool> obstacle;
  std::vector<Path> paths;
};

// The order up, down, left, right is part of the seeded result: RandomCover picks partners by
// their position in this list.
std::vector<int> NeighboursOf(int cell, int width, int height) {
  const int r = cell / width, c = cell % width;
  std::vector<int> out;
  if (r > 0) out.push_back(cell - width);
  if (r + 1 < height) out.push_back(cell + width);
  if (c > 0) out.push_back(cell - 1);
  if (c + 1 < width) out.push_back(cell + 1);
  return out;
}

// Random paths over every free cell: start with one path per cell and join neighbouring ends.
std::optional<Cover> RandomCover(const BoardBand& band, int obstacles, Random& random) {
  Cover cover;
  cover.width = band.width;
  cover.height = band.height;
  const int cells = band.width * band.height;
  cover.obstacle.assign(static_cast<std::size_t>(cells), false);
  // A cell drawn twice is not counted, so the loop ends with exactly `obstacles` different cells.
  // The number must not exceed the cells of the board, or the loop would not end.
  for (int placed = 0; placed < obstacles;) {
    const int cell = random.Range(0, cells);
    if (!cover.obstacle[static_cast<std::size_t>(cell)]) {
      cover.obstacle[static_cast<std::size_t>(cell)] = true;
      ++placed;
    }
  }
  // Index into `paths` for each free cell, -1 for an obstacle. Everything that moves cells between
  // paths must update it as well, since the helpers below find a path through it.
  std::vector<int> owner(static_cast<std::size_t>(cells), -1);
  std::vector<Path> paths;
  for (int cell = 0; cell < cells; ++cell) {
    if (cover.obstacle[static_cast<std::size_t>(cell)]) continue;
    owner[static_cast<std::size_t>(cell)] = static_cast<int>(paths.size());
    paths.push_back({cell});
  }
  const auto isEnd = [&](int cell) {
    const Path& p = paths[static_cast<std::size_t>(owner[static_cast<std::size_t>(cell)])];
    // A path of one cell has that cell as both ends, so it can be joined from either side.
    return p.front() == cell || p.back() == cell;
  };
  // Joins path b onto path a where a's end `at` touches b's end `n`.
  const auto join = [&](int at, int n) {
    const int a = owner[static_cast<std::size_t>(at)], b = owner[static_cast<std::size_t>(n)];
    Path& pa = paths[static_cast<std::size_t>(a)];
    Path& pb = paths[static_cast<std::size_t>(b)];
    // After the two reversals `at` is last in a and `n` is first in b, so appending keeps
    // neighbours adjacent. For example a = 1,0 with `at` 1 and b = 3,2 with `n` 2 become 0,1 and
    // 2,3, joined as 0,1,2,3.
    if (pa.back() != at) std::reverse(pa.begin(), pa.end());
    if (pb.front() != n) std::reverse(pb.begin(), pb.end());
    for (int x : pb) {
      pa.push_back(x);
      owner[static_cast<std::size_t>(x)] = a;
    }
    // The emptied path keeps its slot, because erasing it would shift the indices held in `owner`.
    // Empty slots are skipped when the cover is collected.
    pb.clear();
  };
  // Joined paths that run beside themselves could take a shorter way through their own cells,
  // which gives the level a second solution: paths only join when no cell of one touches a cell
  // of the other but at the joint.
  const auto touches = [&](const Path& pa, const Path& pb, int at, int n) {
    for (int x : pa)
      for (int y : pb) {
        // Two cells are neighbours when their row and column distances add up to 1. The pair at
        // the joint is the one contact allowed.
        const int dr = std::abs(x / band.width - y / band.width), dc = std::abs(x % band.width - y % band.width);
        if (dr + dc == 1 && !(x == at && y == n)) return true;
      }
    return false;
  };
  // Ends that may join: a different path's end next to `cell`, within `limit` cells together.
  const auto partners = [&](int cell, int limit) {
    std::vector<int> out;
    const std::size_t own = paths[static_cast<std::size_t>(owner[static_cast<std::size_t>(cell)])].size();
    for (int n : NeighboursOf(cell, band.width, band.height)) {
      const int b = owner[static_cast<std::size_t>(n)];
      // The owner test comes first because isEnd indexes `paths` with the owner, which is -1 for
      // an obstacle. Refusing the cell's own path keeps a path from closing into a loop.
      if (b < 0 || b == owner[static_cast<std::size_t>(cell)] || !isEnd(n)) continue;
      if (static_cast<int>(own + paths[static_cast<std::size_t>(b)].size()) > limit) continue;
      if (!touches(paths[static_cast<std::size_t>(owner[static_cast<std::size_t>(cell)])], paths[static_cast<std::size_t>(b)], cell, n))
        out.push_back(n);
    }
    return out;
  };
  std::vector<int> order;
  for (int cell = 0; cell < cells; ++cell)
    if (owner[static_cast<std::size_t>(cell)] >= 0) order.push_back(cell);
  // Passes repeat until one makes no join. This ends because every join leaves one path fewer.
  for (bool joined = true; joined;) {
    joined = false;
    random.Shuffle(order);
    for (int cell : order) {
      // Tested at the moment of use: a join earlier in the same pass may have made this cell an
      // inner one.
      if (!isEnd(cell)) continue;
      std::vector<int> next = partners(cell, band.maxPathLength);
      if (next.empty()) continue;
      join(cell, next[static_cast<std::size_t>(random.Range(0, static_cast<int>(next.size())))]);
      joined = true;
    }
  }
  // Short paths: join any neighbouring end, else take over the tail of a neighbouring path.
  for (int cell : order) {
    const int a = owner[static_cast<std::size_t>(cell)];
    if (paths[static_cast<std::size_t>(a)].size() >= static_cast<std::size_t>(kMinPathLength) || !isEnd(cell)) continue;
    // The first pass stopped because nothing more fitted within maxPathLength, so the limit is
    // loosened by three cells here. The rule against touching still holds for these joins.
    if (std::vector<int> next = partners(cell, band.maxPathLength + kMinPathLength); !next.empty()) {
      join(cell, next.front());
      continue;
    }
    // The short path, ending at `cell`, takes `taken` (starting next to `cell`) from its owner.
    const auto takeOver = [&](Path taken) {
      Path& pa = paths[static_cast<std::size_t>(a)];
      if (pa.back() != cell) std::reverse(pa.begin(), pa.end());
      for (int x : taken) {
        pa.push_back(x);
        owner[static_cast<std::size_t>(x)] = a;
      }
    };
    for (int n : NeighboursOf(cell, band.width, band.height)) {
      const int b = owner[static_cast<std::size_t>(n)];
      if (b < 0 || b == a) continue;
      Path& pb = paths[static_cast<std::size_t>(b)];
      // Cutting at n leaves one piece with the old owner, and that piece must keep at least three
      // cells. With seven cells (m = 6) and i = 3, cells 0..2 stay and 3..6 go. With i = 2 the
      // front would be too short, so 3..6 stay and 2,1,0 go.
      const int i = static_cast<int>(std::find(pb.begin(), pb.end(), n) - pb.begin());
      const int m = static_cast<int>(pb.size()) - 1;
      // pb[0..i-1] stays; pb[i..m] goes, joined behind the short path through n.
      if (i >= kMinPathLength && m - i + 1 + static_cast<int>(paths[static_cast<std::size_t>(a)].size()) >= kMinPathLength) {
        Path tail(pb.begin() + i, pb.end());
        pb.erase(pb.begin() + i, pb.end());
        takeOver(std::move(tail));
        break;
      }
      if (m - i >= kMinPathLength) {  // pb[i+1..m] stays; pb[0..i] goes, reversed
        // Reverse iterators read pb[i] down to pb[0], so the piece starts with n, the cell next to
        // the short path's end.
        Path head(pb.rend() - (i + 1), pb.rend());
        pb.erase(pb.begin(), pb.begin() + i + 1);
        takeOver(std::move(head));
        break;
      }
    }
  }
  for (Path& p : paths) {
    if (p.empty()) continue;
    // A path needs two different cells for its two dots, so a single cell left over spoils the
    // whole cover.
    if (static_cast<int>(p.size()) < 2) return std::nullopt;
    cover.paths.push_back(std::move(p));
  }
  if (static_cast<int>(cover.paths.size()) > band.maxColours) return std::nullopt;
  return cover;
}

// The level of `cover` with colours dealt at random; each path runs from its first dot in
// reading order.
Level MakeCoverLevel(const Cover& cover, Random& random) {
  // A shuffled permutation: path i of the cover gets colour colours[i] and is stored at that
  // index, so level.paths is indexed by colour.
  std::vector<int> colours(cover.paths.size());
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<int>(i);
  random.Shuffle(colours);
  Level level;
  level.width = cover.width;
  level.height = cover.height;
  level.cells.resize(static_cast<std::size_t>(cover.width * cover.height));
  for (std::size_t i = 0; i < level.cells.size(); ++i)
    if (cover.obstacle[i]) level.cells[i].kind = CellKind::Obstacle;
  level.paths.resize(cover.paths.size());
  for (std::size_t i = 0; i < cover.paths.size(); ++i) {
    std::vector<int> path(cover.paths[i].begin(), cover.paths[i].end());
    // Direction matters later: DifferingCells compares the next cell along a path, and the level
    // check compares whole paths with the solver's.
    if (path.front() > path.back()) std::reverse(path.begin(), path.end());
    for (int end : {path.front(), path.back()}) level.cells[static_cast<std::size_t>(end)] = {CellKind::Dot, colours[i]};
    level.paths[static_cast<std::size_t>(colours[i])] = std::move(path);
  }
  return level;
}

// A plain cell where `other` differs from the intended paths of `level`, or -1.
std::vector<int> DifferingCells(const Level& level, const std::vector<std::vector<int>>& other) {
  // For each cell, the colour that covers it and the cell that follows it, -1 where there is none.
  // Colour alone is not enough, since a path can visit the same cells in another order. The result
  // holds all plain cells that differ and is empty when none do. `other` needs a path for each
  // colour of `level`.
  std::vector<int> mine(level.cells.size(), -1), theirs(level.cells.size(), -1);
  std::vector<int> nextMine(level.cells.size(), -1), nextTheirs(level.cells.size(), -1);
  for (std::size_t k = 0; k < level.paths.size(); ++k) {
    for (std::size_t i = 0; i < level.paths[k].size(); ++i) {
      mine[static_cast<std::size_t>(level.paths[k][i])] = static_cast<int>(k);
      if (i + 1 < level.paths[k].size()) nextMine[static_cast<std::size_t>(level.paths[k][i])] = level.paths[k][i + 1];
    }
    for (std::size_t i = 0; i < other[k].size(); ++i) {
      theirs[static_cast<std::size_t>(other[k][i])] = static_cast<int>(k);
      if (i + 1 < other[k].size()) nextTheirs[static_cast<std::size_t>(other[k][i])] = other[k][i + 1];
    }
  }
  std::vector<int> out;
  for (std::size_t c = 0; c < level.cells.size(); ++c)
    if (level.cells[c].kind == CellKind::Plain && (mine[c] != theirs[c] || nextMine[c] != nextTheirs[c]))
      out.push_back(static_cast<int>(c));
  return out;
}

// Splits the intended path through plain cell `cell` so that `cell` becomes a dot; false when
// both parts would be too short.
bool SplitAt(Level& level, int cell, Random& random) {
  for (std::size_t k = 0; k < level.paths.size(); ++k) {
    std::vector<int>& path = level.paths[k];
    const auto it = std::find(path.begin(), path.end(), cell);
    if (it == path.end()) continue;
    const int i = static_cast<int>(it - path.begin()), m = static_cast<int>(path.size()) - 1;
    // Both parts must have at least two cells. Of five cells (m = 4), i = 1 can only end the first
    // part (2 + 3 cells) and i = 3 can only start the second (3 + 2). Of three cells, the middle
    // one can do neither.
    const bool endHere = i <= m - 2, startHere = i >= 2;
    if (!endHere && !startHere) return false;
    const bool cutAfter = endHere && (!startHere || random.Range(0, 2) == 0);
    const int cut = cutAfter ? i + 1 : i;  // the second part starts at path[cut]
    std::vector<int> second(path.begin() + cut, path.end());
    path.erase(path.begin() + cut, path.end());
    const int colour = static_cast<int>(level.paths.size());
    // The two cells at the cut become dots. The first part keeps colour k, and its new dot must be
    // coloured before the path is reversed below, while it is still path.back().
    for (int end : {path.back(), second.front()}) level.cells[static_cast<std::size_t>(end)] = {CellKind::Dot, -1};
    level.cells[static_cast<std::size_t>(path.back())].colour = static_cast<int>(k);
    if (second.front() > second.back()) std::reverse(second.begin(), second.end());
    // This also recolours the old far dot, which had colour k until now.
    for (int end : {second.front(), second.back()}) level.cells[static_cast<std::size_t>(end)] = {CellKind::Dot, colour};
    if (path.front() > path.back()) std::reverse(path.begin(), path.end());
    // Comes last because growing level.paths may move its elements and leave `path` dangling.
    level.paths.push_back(std::move(second));
    return true;
  }
  return false;
}

}  // namespace

// The values follow the field order of BoardBand: {6, 6, 45, 2, 10, 8} is 45 levels of 6 by 6 with
// up to 2 obstacles, paths joined up to 10 cells and at most 8 colours. Sides and colours must
// stay within kMaxSide and kMaxColours, which size the solver's arrays.
std::vector<BoardBand> ShippedBands() {
  return {
      {5, 5, 40, 0, 8, 6},    {6, 6, 45, 2, 10, 8},    {7, 7, 45, 2, 12, 10},   {8, 8, 45, 3, 14, 12},
      {9, 9, 45, 3, 16, 14},  {9, 11, 30, 4, 18, 16},  {10, 10, 30, 4, 18, 16}, {10, 12, 30, 4, 20, 16},
  };
}

std::optional<GeneratedLevel> GenerateLevel(const BoardBand& band, int obstacles, Random& random) {
  std::optional<Cover> cover = RandomCover(band, obstacles, random);
  if (!cover) return std::nullopt;
  Level level = MakeCoverLevel(*cover, random);
  for (int split = 0; split <= kMaxSplits; ++split) {
    // Two solutions are enough to show that a level is ambiguous, so the search need not count
    // further.
    SolveResult result = Solve(level, 2, kMaxSearch);
    if (result.solutions == 0 || result.aborted) return std::nullopt;  // cannot happen for a cover; be safe
    if (result.Unique()) {
      if (!CheckSolution(level, level.paths).empty()) return std::nullopt;
      return GeneratedLevel{std::move(level), result.nodes};
    }
    // Both solutions are filled in here and they differ, so at most one is the intended one. The
    // other shows where the level is ambiguous.
    const std::vector<std::vector<int>>& other = DifferingCells(level, result.first).empty() ? result.second : result.first;
    std::vector<int> cells = DifferingCells(level, other);
    random.Shuffle(cells);
    bool split_done = false;
    // A differing cell may lie too near the ends of its path to be split, so they are tried in
    // random order until one works. The next round solves the changed level afresh, as one split
    // may not be enough.
    for (int cell : cells)
      if ((split_done = SplitAt(level, cell, random))) break;
    if (!split_done || level.ColourCount() > band.maxColours) return std::nullopt;
  }
  return std::nullopt;
}

std::vector<GeneratedLevel> GenerateLevels(const std::vector<BoardBand>& bands, std::uint32_t seed,
                                           int candidatesPerLevel) {
  Random random(seed);
  std::vector<GeneratedLevel> out;
  for (const BoardBand& band : bands) {
    std::vector<GeneratedLevel> candidates;
    const int wanted = band.count * candidatesPerLevel;
    while (static_cast<int>(candidates.size()) < wanted) {
      // The choice depends on the candidates accepted so far, so a failed attempt is repeated with
      // obstacles again and the share of one in three holds among the accepted.
      const int obstacles = band.maxObstacles > 0 && candidates.size() % 3 == 2 ? random.Range(1, band.maxObstacles + 1) : 0;
      if (std::optional<GeneratedLevel> level = GenerateLevel(band, obstacles, random)) candidates.push_back(std::move(*level));
    }
    std::fprintf(stderr, "%dx%d: %zu candidates\n", band.width, band.height, candidates.size());
    // Stable, so candidates with equal search sizes keep the order they were made in and a seed
    // gives the same file.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.nodes < b.nodes; });
    // Evenly spaced through the sorted candidates: easiest first, hardest last.
    for (int i = 0; i < band.count; ++i) {
      // With 40 levels from 80 candidates the index is i * 79 / 39: 0, 2, 4 and so on up to 79. A
      // single level takes the easiest and avoids dividing by zero. candidatesPerLevel must be at
      // least 1, so that there is something to pick from.
      const std::size_t pick = band.count == 1 ? 0 : static_cast<std::size_t>(i) * (candidates.size() - 1) / static_cast<std::size_t>(band.count - 1);
      GeneratedLevel level = candidates[pick];
      level.level.no = static_cast<int>(out.size()) + 1;
      out.push_back(std::move(level));
    }
  }
  return out;
}

}  // namespace zv::ZuRoboticFlow
