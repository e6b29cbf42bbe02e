// Ball sort solver for the offline tools: searches the taps that sort a level, by the game's own
// rules (zuballsort::BallsMovedByTap: a tap moves the run of equal top balls that fits; no extra
// holder). Best-first search over canonical states (holder order does not matter), with pointless
// moves pruned (nothing leaves a complete holder; a uniform holder never moves onto an empty one;
// of several empty holders only the first is a target). It first runs A* with an admissible,
// consistent estimate (every run of equal balls must move once, except one bottom run per colour),
// so a result within `exactStates` stored states is the shortest; beyond that a weighted search
// finds a short solution within `fallbackStates` (about 50 bytes per state). Levels must keep the
// board's rules (CheckLevel) with holders of capacity 4 and at most kMaxSolverHolders holders.
// Deterministic; thread-safe (the rule tables are built once, then only read).
#pragma once

#include <string>
#include <vector>

#include "games/ballsort/rules/level_data.h"

namespace zv::zuballsort {

inline constexpr int kMaxSolverHolders = 16;

struct SolverOptions {
  int exactStates = 1000000;     // A* states stored before falling back; 0 skips A*
  int fallbackStates = 1000000;  // weighted search states stored before giving up
  int fallbackWeight = 3;        // f = taps so far + weight * estimate
};

struct Tap {
  int from = 0;  // holder indices in level order
  int to = 0;
};

struct Solution {
  enum class Result { Solved, Unsolvable, GaveUp, Invalid };
  Result result = Result::GaveUp;
  bool optimal = false;   // Solved: `taps` is the shortest possible
  int taps = 0;           // Solved: the solution length (the level's difficulty)
  std::vector<Tap> moves; // Solved: the taps in order
  long expanded = 0;      // states whose taps were tried, over all phases
  long states = 0;        // states stored, over all phases
  std::string error;      // Invalid: why the level cannot be searched

  bool Solved() const { return result == Result::Solved; }
};

Solution SolveLevel(const Level& level, const SolverOptions& options = {});

// Plays `moves` on `level` by the game's rules: true when every tap is allowed and the board ends
// solved (IsBoardSolved); otherwise false with the reason in `error` (when given).
bool ReplaySolution(const Level& level, const std::vector<Tap>& moves, std::string* error = nullptr);

const char* ResultName(Solution::Result result);

}  // namespace zv::zuballsort
