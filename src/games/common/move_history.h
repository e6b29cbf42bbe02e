// MoveHistory<Move>: the moves of a running level as plain data, oldest first, for undo. A game
// records each move it applies and takes back the newest; the history never refers to scene
// objects, so it outlives nothing and is shared by the board, the rules and their tests. Header
// only, no runtime dependency; any thread (one owner).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace zv {

template <typename Move>
class MoveHistory {
 public:
  void Record(const Move& move) { moves_.push_back(move); }
  // The newest move, removed; empty when there is none.
  std::optional<Move> TakeLast() {
    if (moves_.empty()) return std::nullopt;
    Move last = moves_.back();
    moves_.pop_back();
    return last;
  }
  // The newest move; the history must not be empty.
  const Move& Last() const { return moves_.back(); }
  void Clear() { moves_.clear(); }

  bool Empty() const { return moves_.empty(); }
  std::size_t Size() const { return moves_.size(); }
  const std::vector<Move>& Moves() const { return moves_; }

 private:
  std::vector<Move> moves_;
};

}  // namespace zv
