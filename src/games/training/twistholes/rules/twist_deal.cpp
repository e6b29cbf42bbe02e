/*
 * Deals random stackings, applies single moves and finds a shortest solution. A deal is two
 * independent draws, each a shuffle followed by a stick choice per colour. The solver builds on
 * the same Apply and Matches that define a move and a win, so a rule change there reaches it too.
 */
#include "games/training/twistholes/rules/twist_deal.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <queue>
#include <utility>

#include "platform/services/random.h"

namespace zv::TwistHoles {

std::vector<int> ShuffledColours(Random& random) {
  std::vector<std::pair<float, int>> keyed;
  for (int colour = 0; colour < kDisks; ++colour) keyed.push_back({random.Value(), colour});
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> colours;
  for (const auto& [key, colour] : keyed) colours.push_back(colour);
  return colours;
}

Stacks DrawStacks(Random& random) {
  Stacks stacks;
  // The shuffle runs once before the loop, so its five Value() draws come before the five Range()
  // draws. Another order would give different deals from the same random sequence.
  for (int colour : ShuffledColours(random)) stacks[static_cast<size_t>(random.Range(0, kSticks))].push_back(colour);
  return stacks;
}

Deal DrawDeal(Random& random) {
  Deal deal;
  deal.sticks = DrawStacks(random);
  deal.targets = DrawStacks(random);
  return deal;
}

bool Matches(const Stacks& sticks, const Stacks& targets) { return sticks == targets; }

bool Apply(Stacks& sticks, Move move) {
  // Both indices are checked before anything is popped, so a refused move leaves the stacks as
  // they were.
  if (move.from < 0 || move.from >= kSticks || move.to < 0 || move.to >= kSticks) return false;
  auto& from = sticks[static_cast<size_t>(move.from)];
  if (from.empty()) return false;
  const int disk = from.back();
  from.pop_back();
  sticks[static_cast<size_t>(move.to)].push_back(disk);
  return true;
}

namespace {

std::vector<int> SortedDisks(const Stacks& stacks) {
  std::vector<int> all;
  for (const auto& s : stacks) all.insert(all.end(), s.begin(), s.end());
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace

std::optional<std::vector<Move>> Solve(const Stacks& sticks, const Stacks& targets) {
  // A move never adds or removes a disk, so unequal sets could not be joined by any search.
  if (SortedDisks(sticks) != SortedDisks(targets)) return std::nullopt;
  // Breadth-first over arrangements; each remembers the one it came from and the move.
  std::map<Stacks, std::pair<Stacks, Move>> cameFrom;
  std::queue<Stacks> open;
  // The start is its own predecessor, which marks it as seen and keeps it from being queued again.
  cameFrom[sticks] = {sticks, {}};
  open.push(sticks);
  while (!open.empty()) {
    const Stacks at = open.front();
    open.pop();
    // The queue hands out arrangements in order of distance, so the first match is reached by the
    // fewest moves.
    if (Matches(at, targets)) {
      std::vector<Move> path;
      // Walks back from the target, so moves A then B are collected as B, A and need reversing.
      for (Stacks s = at; s != sticks; s = cameFrom[s].first) path.push_back(cameFrom[s].second);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int from = 0; from < kSticks; ++from)
      for (int to = 0; to < kSticks; ++to) {
        if (from == to) continue;
        Stacks next = at;
        // Arrangements are recorded when queued, not when taken out, so none enters the queue
        // twice.
        if (!Apply(next, {from, to}) || cameFrom.contains(next)) continue;
        cameFrom[next] = {at, {from, to}};
        open.push(next);
      }
  }
  return std::nullopt;
}

}  // namespace zv::TwistHoles
