#include "games/hanoi/rules/hanoi_rules.h"

#include <cmath>

namespace zv::hanoi {

namespace {

bool ValidTower(int index) { return index >= 0 && index < kTowerCount; }

// Plays each move on `position` as it goes, because the record's disk ID is read from the source
// tower's top. Two disks from 0 to 2 give 0 to 1, 0 to 2, 1 to 2.
void SolveInto(int n, int a, int b, int c, std::vector<Move>& moves, Position& position) {
  if (n > 1) SolveInto(n - 1, a, c, b, moves, position);
  moves.push_back(ApplyMove(position, a, c));
  if (n > 1) SolveInto(n - 1, b, a, c, moves, position);
}

}  // namespace

bool CanPlace(int disk, const Tower& onto) { return onto.empty() || onto.back() < disk; }

bool IsLegal(const Position& position, int from, int to) {
  // Must come before the towers are indexed, as it is the only range check.
  if (!ValidTower(from) || !ValidTower(to) || from == to) return false;
  const Tower& source = position.towers[static_cast<size_t>(from)];
  return !source.empty() && CanPlace(source.back(), position.towers[static_cast<size_t>(to)]);
}

Move ApplyMove(Position& position, int from, int to) {
  if (!IsLegal(position, from, to)) return {};
  Tower& source = position.towers[static_cast<size_t>(from)];
  const int disk = source.back();
  source.pop_back();
  position.towers[static_cast<size_t>(to)].push_back(disk);
  return {from, to, disk};
}

Move Reversed(const Move& move) { return {move.Tower2, move.Tower1, move.Disk}; }

// Counting is enough: legal moves keep every tower ordered, so a goal tower holding all the disks
// is the finished stack.
bool IsSolved(const Position& position, int diskCount) {
  return diskCount > 0 && static_cast<int>(position.towers[kGoalTower].size()) == diskCount;
}

Position StartPosition(int diskCount) {
  Position position;
  for (int id = 1; id <= diskCount; ++id) position.towers[0].push_back(id);
  return position;
}

std::vector<Move> Solve(int diskCount) {
  std::vector<Move> moves;
  if (diskCount <= 0) return moves;
  Position position = StartPosition(diskCount);
  // The list doubles with each disk, and 10 disks already need 1023 moves.
  moves.reserve((size_t{1} << diskCount) - 1);
  SolveInto(diskCount, 0, 1, 2, moves, position);
  return moves;
}

Level SolvedLevel(int diskCount) {
  Level level;
  level.position = StartPosition(diskCount);
  level.moves = Solve(diskCount);
  for (const Move& move : level.moves) ApplyMove(level.position, move.Tower1, move.Tower2);
  return level;
}

int TakeBackMin(int total) { return total / 2; }
// Exclusive end, so at least one solution move stays applied: a total of 3 takes back 1 or 2.
int TakeBackEnd(int total) { return total; }

void TakeBack(Level& level, int count) {
  for (int i = 0; i < count && !level.moves.empty(); ++i) {
    // A copy, because pop_back destroys the element.
    const Move record = level.moves.back();
    level.moves.pop_back();
    ApplyMove(level.position, record.Tower2, record.Tower1);
    // Stored in its forward direction. Taking back two of three moves leaves the first in `moves`
    // and the third, then the second, here, so the back is the next to play.
    level.todoMoves.push_back(record);
  }
}

int DiskCountForLevel(int level) {
  struct Band { int firstLevel, disks; };
  // The first match wins, so the bands must stay in descending order: level 24 gives 7 disks,
  // level 23 gives 6.
  static constexpr Band kBands[] = {{81, 10}, {56, 9}, {41, 8}, {24, 7}, {17, 6}, {11, 5}, {6, 4}, {2, 3}};
  for (const Band& band : kBands)
    if (level >= band.firstLevel) return band.disks;
  return 2;
}

// nearbyint follows the current rounding mode; halves go to even under the default one.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// For 12 optimal moves, 0.2 × 12 = 2.4 rounds to 2, which gives 14.
int RequiredMoves(int optimalMoves) { return optimalMoves + RoundHalfEven(0.2 * optimalMoves); }

float RequiredTime(int requiredMoves) { return 1.5f * requiredMoves + 2.0f * requiredMoves; }

}  // namespace zv::hanoi
