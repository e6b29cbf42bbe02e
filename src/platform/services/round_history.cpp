/*
 * Keeps rows in a vector under one mutex; Rows returns a copy, so callers iterate without holding
 * the lock.
 */
#include "platform/services/round_history.h"

namespace zv {

void MemoryRoundHistory::Append(const RoundHistoryRow& row) {
  std::lock_guard lock(mutex_);
  rows_.push_back(row);
}

std::vector<RoundHistoryRow> MemoryRoundHistory::Rows() const {
  std::lock_guard lock(mutex_);
  return rows_;
}

}  // namespace zv
