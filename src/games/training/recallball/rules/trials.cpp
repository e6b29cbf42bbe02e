/*
 * Deals random boards and keeps the counters that pick the next template. The passed Random makes
 * all the draws, in a fixed order: source, first mirror's cell and tilt, other cells, their tilts.
 * Reordering them would change the board that a given random sequence produces.
 */
#include "games/training/recallball/rules/trials.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/services/random.h"

namespace zv::RecallTheBall {

namespace {

// Each entry is {size, extraCells}; the mirror in front of the source comes on top, so {3, 1}
// deals 2 mirrors and {6, 9} deals 10.
constexpr BoardTemplate kTemplates[] = {
    {3, 1}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {5, 4}, {5, 5}, {5, 7}, {6, 7}, {6, 9},
};

Tilt DrawTilt(Random& random) { return random.Range(0, 2) == 0 ? Tilt::Rising : Tilt::Falling; }

}  // namespace

std::span<const BoardTemplate> BoardTemplates() { return kTemplates; }

int ClampLevel(int levelID) { return std::clamp(levelID, 0, static_cast<int>(std::size(kTemplates)) - 1); }

Deal DealBoard(const BoardTemplate& tmpl, Random& random) {
  Deal deal{Board::Empty(tmpl.size), 0};
  std::vector<int> lights(static_cast<size_t>(LightCount(tmpl.size)));
  for (size_t i = 0; i < lights.size(); ++i) lights[i] = static_cast<int>(i);
  random.Shuffle(lights);
  deal.source = lights.front();

  std::vector<int> front = CellsInFront(tmpl.size, deal.source);
  random.Shuffle(front);
  deal.board.cells[static_cast<size_t>(front.front())] = DrawTilt(random);

  std::vector<int> free;
  for (int cell = 0; cell < tmpl.size * tmpl.size; ++cell)
    if (deal.board.cells[static_cast<size_t>(cell)] == Tilt::None) free.push_back(cell);
  random.Shuffle(free);
  // A negative count becomes 0 and a large one stops at the free cells: a 3 × 3 board has 8 left
  // after the first mirror, so 20 would deal 8.
  const size_t extra = std::min(free.size(), static_cast<size_t>(std::max(tmpl.extraCells, 0)));
  for (size_t i = 0; i < extra; ++i) deal.board.cells[static_cast<size_t>(free[i])] = DrawTilt(random);
  return deal;
}

void TrialProgress::Judge(bool right) {
  if (Finished()) return;
  if (right) {
    Score += kPointsPerRight;
    ++RightTrials;
    // A right answer on the last template, 9, asks for 10 and stays at 9; a wrong one at 0 stays
    // at 0.
    levelID = ClampLevel(levelID + 1);
  } else {
    levelID = ClampLevel(levelID - 1);
  }
  ++TrialID;
}

}  // namespace zv::RecallTheBall
