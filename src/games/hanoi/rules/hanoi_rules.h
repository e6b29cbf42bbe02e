// The rules of the Tower of Hanoi on plain data, shared by the board (Gameplay_TowerOfHanoi), its
// solver and undo records and the tests. A disk is its ID: IDs increase from the largest disk to
// the smallest (1 is the largest), so a disk may rest only on a disk with a smaller ID. A position
// is the three towers' disks from the bottom up; a move names its source tower, destination tower
// and disk. Level generation solves the full stack recursively and takes a random part of the
// solution back. No scene objects; pure functions; any thread.
#pragma once

#include <array>
#include <vector>

namespace zv::hanoi {

inline constexpr int kTowerCount = 3;
inline constexpr int kGoalTower = 2;

using Tower = std::vector<int>;  // disk IDs, bottom up; the last is the top disk

struct Position {
  std::array<Tower, kTowerCount> towers;
  bool operator==(const Position&) const = default;
};

struct Move {
  int Tower1 = 0;  // source tower index
  int Tower2 = 0;  // destination tower index
  int Disk = 0;    // ID of the disk moved
  bool operator==(const Move&) const = default;
};

// The move rule: `disk` may be put on `onto` when it is empty or its top disk is larger (a
// smaller ID).
bool CanPlace(int disk, const Tower& onto);
// Towers `from` and `to` are valid and different, `from` has a disk, and it may be put on `to`.
bool IsLegal(const Position& position, int from, int to);
// Moves the top disk of `from` onto `to` and returns the record; an empty move (Disk 0) and no
// change when the move is not legal.
Move ApplyMove(Position& position, int from, int to);
// The same move backwards (destination to source).
Move Reversed(const Move& move);
// Every one of `diskCount` disks (at least one) stands on the goal tower.
bool IsSolved(const Position& position, int diskCount);

// Disks 1 .. diskCount on tower 0, largest at the bottom.
Position StartPosition(int diskCount);
// The recursive solution of `diskCount` disks from tower 0 via tower 1 to tower 2: Solve(n, A, B,
// C) solves n - 1 disks from A to B, moves A's top disk to C, then solves n - 1 from B to C;
// 2^n - 1 moves.
std::vector<Move> Solve(int diskCount);

// A generated level: the position shown, the solution moves still applied (`moves`) and the ones
// taken back (`todoMoves`, the next optimal move last).
struct Level {
  Position position;
  std::vector<Move> moves;
  std::vector<Move> todoMoves;
};
// The full stack solved: every disk on the goal tower, all 2^n - 1 moves in `moves`.
Level SolvedLevel(int diskCount);
// Smallest and one past the largest number of moves a level takes back from a solution of
// `total` moves: k is drawn uniformly from [total / 2, total - 1].
int TakeBackMin(int total);
int TakeBackEnd(int total);
// Takes back the last `count` moves of `level.moves` (last first) into `todoMoves`.
void TakeBack(Level& level, int count);

// Number of disks of level `level` (2 for level 1 up to 10 from level 81 on).
int DiskCountForLevel(int level);
// Nearest integer, halves to the even neighbour (24.5 → 24, 25.5 → 26).
int RoundHalfEven(double value);
// Required moves R = k + round(0.2 × k) for k optimal moves still needed.
int RequiredMoves(int optimalMoves);
// Required time T = 3.5 × R seconds.
float RequiredTime(int requiredMoves);

}  // namespace zv::hanoi
