/*
 * Keeps the state of a game apart from any drawing. BeginTrial lays out the cells, then Tap judges
 * one index at a time and reports the outcome in a TapResult; the caller repeats this until
 * gameOver. Tap also moves levelID when a trial ends, so the next BeginTrial already finds its
 * template chosen.
 */
#include "games/training/remindmatrix/rules/matrix_trials.h"

#include <algorithm>

#include "platform/services/random.h"

namespace zv::RemindMatrix {

namespace {

// Columns, rows, targets. With one template per trial, twelve successes in a row visit them all:
// 81 targets, so 4050 points is the highest score.
constexpr GridTemplate kTemplates[] = {
    {3, 3, 3}, {3, 3, 4}, {4, 4, 4}, {4, 4, 5}, {4, 4, 6}, {5, 5, 6},
    {5, 5, 7}, {5, 5, 8}, {6, 6, 8}, {6, 6, 9}, {6, 6, 10}, {6, 6, 11},
};

}  // namespace

std::span<const GridTemplate> GridTemplates() { return kTemplates; }

MatrixTrials::MatrixTrials(std::span<const GridTemplate> templates) : templates_(templates) {}

void MatrixTrials::ResetGameData() {
  Trials = 1;
  levelID = 0;
  RightTiles = RightTrials = Score = TotalTiles = 0;
  clickedCells = 0;
  progressing = false;
  cells_.clear();
}

void MatrixTrials::BeginTrial(Random& random) {
  if (Over() || templates_.empty()) return;
  levelID = std::clamp(levelID, 0, static_cast<int>(templates_.size()) - 1);
  gridLevel = levelID;
  const GridTemplate& grid = Grid();
  cells_.assign(static_cast<size_t>(grid.CellCount()), CellState::Plain);
  std::vector<int> order(cells_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Taking the first entries of a shuffled index list gives distinct cells, with no redraw for
  // duplicates.
  random.Shuffle(order);
  const int targets = std::min(grid.targets, grid.CellCount());
  for (int i = 0; i < targets; ++i) cells_[static_cast<size_t>(order[static_cast<size_t>(i)])] = CellState::Target;
  TotalTiles += targets;
  clickedCells = 0;
  progressing = false;
}

TapResult MatrixTrials::Tap(int index) {
  TapResult result;
  if (Over() || index < 0 || static_cast<size_t>(index) >= cells_.size()) return result;
  CellState& cell = cells_[static_cast<size_t>(index)];
  if (cell == CellState::Found) return result;
  if (cell == CellState::Target) {
    cell = CellState::Found;
    Score += kPointsPerCell;
    ++RightTiles;
    progressing = true;
    result.outcome = TapOutcome::Right;
  } else {
    progressing = false;
    result.outcome = TapOutcome::Wrong;
  }
  ++clickedCells;
  if (clickedCells < templates_[static_cast<size_t>(gridLevel)].targets) return result;

  result.trialEnded = true;
  result.successful = progressing;
  // Revealed cells earn neither Score nor RightTiles, so accuracy still counts them as missed.
  for (CellState& c : cells_)
    if (c == CellState::Target) c = CellState::Found;  // the missed targets revealed
  ++Trials;
  // The last trial counts like every other one.
  if (progressing) ++RightTrials;
  if (Over()) {
    result.gameOver = true;
    return result;
  }
  // Only the last counted tap matters: with 3 targets, wrong, wrong, right moves up, while right,
  // right, wrong moves down. The clamp keeps a failure at 0 on 0 and a success at 11 on 11.
  levelID = std::clamp(levelID + (progressing ? 1 : -1), 0, static_cast<int>(templates_.size()) - 1);
  return result;
}

float MatrixTrials::Accuracy() const {
  return TotalTiles == 0 ? 0 : static_cast<float>(RightTiles) / static_cast<float>(TotalTiles) * 100.0f;
}

}  // namespace zv::RemindMatrix
