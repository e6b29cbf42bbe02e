// The trials of Recall the Ball: 15 boards, each dealt from a template of the ladder (easiest
// first). A right trial scores 90 and moves one template up, a wrong one moves one down, both
// kept within the ladder. A board is dealt as the game sets it up: the lights are shuffled and
// the first is the source; a mirror goes on a random cell in front of it (so its ball turns at
// least once) and `extraCells` more on random other cells, each turned +45° or −45° with equal
// chance. Pure functions and data; no scene.
#pragma once

#include <span>

#include "games/training/recallball/rules/mirror_board.h"

namespace zv::RecallTheBall {

inline constexpr int kTrials = 15;
inline constexpr int kPointsPerRight = 90;

struct BoardTemplate {
  int size = 3;
  int extraCells = 0;
};

// The ladder of board templates, easiest first.
std::span<const BoardTemplate> BoardTemplates();
// `levelID` clamped into the ladder.
int ClampLevel(int levelID);

struct Deal {
  Board board;
  int source = 0;
};

Deal DealBoard(const BoardTemplate& tmpl, Random& random);

// The counters of a game of 15 trials.
struct TrialProgress {
  int levelID = 0;      // template of the next board (clamped when the board is dealt)
  int TrialID = 1;      // the running trial, from 1; kTrials + 1 after the last
  int RightTrials = 0;  // the game's stat
  int Score = 0;

  // Scores the running trial; the next trial is TrialID afterwards.
  void Judge(bool right);
  bool Finished() const { return TrialID > kTrials; }
};

}  // namespace zv::RecallTheBall
