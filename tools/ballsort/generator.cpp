/*
 * Builds a mode's level list by dealing random boards, solving each one and picking an evenly
 * rising selection. GenerateMode takes the bands in plan order; for each it has BandCandidates
 * deal, drop repeats, solve and sort, then chooses from the result. One random stream and one set
 * of seen boards run through all bands of a mode, so changing an early band also changes what
 * later bands deal. The last chosen level's tap count carries over as the next band's lower limit.
 */
#include "ballsort/generator.h"

#include <algorithm>
#include <set>

#include "games/ballsort/rules/ball_sort_rules.h"
#include "platform/services/random.h"

namespace zv::zuballsort {

namespace {

bool HasCompleteHolder(const Level& level) {
  return std::any_of(level.map.begin(), level.map.end(),
                     [](const LevelColumn& column) { return IsHolderComplete(column.values); });
}

bool IsSolvedStart(const Level& level) {
  std::vector<HolderBalls> holders;
  for (const LevelColumn& column : level.map) holders.push_back(column.values);
  return IsBoardSolved(holders);
}

// The same start in another holder order or colour naming counts once.
std::string CanonicalText(const Level& level) {
  std::vector<int> rename(kBallColorCount, -1);
  int next = 0;
  std::vector<std::string> holders;
  for (const LevelColumn& column : level.map) {
    std::string text;
    for (int id : column.values) {
      // Ids take letters in order of first appearance: a first holder of 3,3,1,0 and one of
      // 0,0,2,1 both read "aabc".
      if (rename[id] < 0) rename[id] = next++;
      text += static_cast<char>('a' + rename[id]);
    }
    // The bar keeps holder borders visible in the joined text; an empty holder is a bar alone.
    holders.push_back(text + '|');
  }
  std::sort(holders.begin(), holders.end());
  std::string out;
  for (const std::string& holder : holders) out += holder;
  return out;
}

// Candidates of one band, solved and sorted by solution length (ties keep dealing order).
std::vector<GeneratedLevel> BandCandidates(const LevelBand& band, const GeneratorOptions& options, Random& random,
                                           std::set<std::string>& seen) {
  std::vector<GeneratedLevel> candidates;
  const int wanted = band.count * std::max(1, options.candidatesPerLevel);
  // The attempt limit ends the loop when a band has too few distinct solvable boards, so fewer
  // than `wanted` may come back. With 40 levels and 6 candidates each, 240 are wanted within 4800
  // deals.
  for (int attempt = 0; static_cast<int>(candidates.size()) < wanted && attempt < wanted * 20; ++attempt) {
    Level level = DealLevel(band, random);
    // Boards are recorded before solving, so a repeat costs an attempt but no search, even if the
    // first one was rejected.
    if (!seen.insert(CanonicalText(level)).second) continue;
    const Solution solution = SolveLevel(level, options.solver);
    if (!solution.Solved()) continue;
    candidates.push_back({std::move(level), solution.taps, solution.optimal});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.taps < b.taps; });
  return candidates;
}

}  // namespace

// Each triple is colours, empty holders and levels. The counts add up to 400 Easy, 250 Normal and
// 250 Hard levels.
std::vector<ModePlan> ShippedPlans() {
  return {
      {GameMode::Easy, {{3, 2, 40}, {4, 2, 70}, {5, 2, 90}, {6, 2, 100}, {7, 2, 100}}},
      {GameMode::Normal, {{7, 2, 50}, {8, 2, 70}, {9, 2, 70}, {10, 2, 60}}},
      {GameMode::Hard, {{10, 2, 50}, {11, 2, 90}, {12, 2, 110}}},
  };
}

Level DealLevel(const LevelBand& band, Random& random) {
  std::vector<int> balls;
  for (int colour = 0; colour < band.colours; ++colour) balls.insert(balls.end(), kHolderCapacity, colour);
  Level level;
  // Deals again from the same shuffled balls until no holder starts complete. A single colour has
  // to skip this test, or the loop would not end.
  do {
    random.Shuffle(balls);
    level.map.clear();
    for (int h = 0; h < band.colours; ++h) {
      level.map.push_back({std::vector<int>(balls.begin() + h * kHolderCapacity, balls.begin() + (h + 1) * kHolderCapacity)});
    }
    // Appends the empty holders: 3 colours and 2 empty ones give 5. The map is cleared on each
    // try, so they do not pile up.
    level.map.resize(level.map.size() + band.emptyHolders);
  } while (band.colours >= 2 && (HasCompleteHolder(level) || IsSolvedStart(level)));  // one colour: always complete
  return level;
}

std::vector<GeneratedLevel> GenerateMode(const ModePlan& plan, const GeneratorOptions& options) {
  // The mode shifts the seed, so each mode has its own random sequence and does not depend on
  // which modes were generated before it.
  Random random(options.seed + 7919u * static_cast<std::uint32_t>(plan.mode));
  std::set<std::string> seen;
  std::vector<GeneratedLevel> levels;
  for (const LevelBand& band : plan.bands) {
    if (band.count <= 0) continue;
    const std::vector<GeneratedLevel> candidates = BandCandidates(band, options, random, seen);
    if (candidates.empty()) continue;
    // A band starts no easier than the previous band ended, while it has enough such candidates.
    const int floor = levels.empty() ? 0 : levels.back().taps;
    auto first = std::lower_bound(candidates.begin(), candidates.end(), floor,
                                  [](const GeneratedLevel& level, int taps) { return level.taps < taps; });
    // When too few candidates reach the floor, the start moves back to the last band.count of
    // them, or to the beginning if there are fewer. With 240 candidates, a count of 40 and 25
    // above the floor, it moves from 215 to 200.
    if (candidates.end() - first < band.count) first = candidates.end() - std::min<std::ptrdiff_t>(band.count, candidates.size());
    const std::size_t start = static_cast<std::size_t>(first - candidates.begin());
    const std::size_t span = candidates.size() - start;
    // Evenly spaced quantiles of what remains: the band's levels grow in length.
    for (int i = 0; i < band.count && span > 0; ++i) {
      // The first and last remaining candidates are both taken when the count is above 1: a span
      // of 21 and a count of 5 give offsets 0, 5, 10, 15 and 20. A count of 1 would divide by
      // zero.
      const std::size_t offset = band.count == 1 ? 0 : static_cast<std::size_t>(i) * (span - 1) / (band.count - 1);
      levels.push_back(candidates[start + offset]);
    }
  }
  // Numbering waits until all bands are chosen, so it runs on across them without gaps.
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i].level.no = static_cast<int>(i) + 1;
  return levels;
}

}  // namespace zv::zuballsort
