// The trials of Reduve Vivuzo. A game is kTrialCount trials on grid templates ordered by growing
// difficulty: a trial flashes `targets` cells of its grid and then counts the player's taps, one
// per target. A target tapped is found (+50, RightTiles + 1); a plain cell tapped shows a cross,
// stays plain and uses a tap each time; a found cell uses none. When the taps are used up the
// trial ends: the missed targets are revealed, and the trial is successful when its last counted
// tap was right: RightTrials + 1 and the next template, otherwise the previous one (levelID never
// leaves the list). The 12th trial ends the game and is counted like every other one. Accuracy
// counts cells: RightTiles / TotalTiles × 100. Pure state and functions.
#pragma once

#include <span>
#include <vector>

namespace zv {
class Random;
}

namespace zv::RemindMatrix {

inline constexpr int kTrialCount = 12;
inline constexpr int kPointsPerCell = 50;

struct GridTemplate {
  int columns = 3, rows = 3;
  int targets = 3;  // maxCellID: the cells that flash, and the taps the player gets
  int CellCount() const { return columns * rows; }
};

// Easiest first.
std::span<const GridTemplate> GridTemplates();

enum class CellState { Plain, Target, Found };

enum class TapOutcome { Ignored, Right, Wrong };

struct TapResult {
  TapOutcome outcome = TapOutcome::Ignored;
  bool trialEnded = false;
  bool successful = false;  // of the trial that ended
  bool gameOver = false;    // the trial that ended was the last
};

class MatrixTrials {
 public:
  explicit MatrixTrials(std::span<const GridTemplate> templates = GridTemplates());

  // Trials = 1, levelID = 0, counters to 0, no grid.
  void ResetGameData();
  // The grid of the next trial from templates[levelID]; its targets drawn by shuffling the cells
  // (TotalTiles grows by the targets). Nothing once the game is over.
  void BeginTrial(Random& random);
  // A tap on cell `index` of the running grid (ignored without one, out of range or after the end).
  TapResult Tap(int index);

  const GridTemplate& Grid() const { return templates_[static_cast<size_t>(levelID)]; }
  const std::vector<CellState>& Cells() const { return cells_; }
  bool HasGrid() const { return !cells_.empty(); }
  bool Over() const { return Trials > kTrialCount; }
  float Accuracy() const;

  int Trials = 1;     // the running trial, 1..12; 13 once the game is over
  int levelID = 0;    // template of the next trial
  int Score = 0;
  int TotalTiles = 0;
  int RightTiles = 0;
  int RightTrials = 0;
  int clickedCells = 0;
  bool progressing = false;
  // The template of the running grid (levelID may already point at the next one).
  int gridLevel = 0;

 private:
  std::span<const GridTemplate> templates_;
  std::vector<CellState> cells_;
};

}  // namespace zv::RemindMatrix
