// IRoundHistory: every finished training round and solved puzzle level, one row each, kept in the
// order they were recorded. `playedAt` is local time "YYYY-MM-DD HH:MM:SS"; accuracy is percent,
// duration seconds. Append never throws and never blocks for long: a store that cannot write keeps
// the row in memory (Rows() still returns it) and logs why. Thread-safe.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace zv {

struct RoundHistoryRow {
  std::string game;      // the game's card key
  std::string playedAt;  // local "YYYY-MM-DD HH:MM:SS"
  int score = 0;
  int stat = 0;
  float accuracy = 0;  // percent, 0..100
  float durationSeconds = 0;
  std::string language;

  bool operator==(const RoundHistoryRow&) const = default;
};

class IRoundHistory {
 public:
  virtual ~IRoundHistory() = default;
  virtual void Append(const RoundHistoryRow& row) = 0;
  virtual std::vector<RoundHistoryRow> Rows() const = 0;
};

// The fakes' history: kept in memory only.
class MemoryRoundHistory final : public IRoundHistory {
 public:
  void Append(const RoundHistoryRow& row) override;
  std::vector<RoundHistoryRow> Rows() const override;

 private:
  mutable std::mutex mutex_;
  std::vector<RoundHistoryRow> rows_;
};

}  // namespace zv
