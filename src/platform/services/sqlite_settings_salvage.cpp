// Salvage of a damaged settings file: the table is read in rowid order; where a step fails on an
// unreadable page, the scan seeks past it (doubling the jump until a seek succeeds, then halving
// back to the first rowid that can be reached), so every row on a readable page is kept. The scan
// only moves forwards and its work is capped, whatever the damage.
#include <sqlite3.h>

#include <limits>

#include "platform/services/sqlite_settings_db.h"

namespace zv {
namespace {

constexpr std::size_t kMaxSalvagedRows = 1'000'000;

class RowScan {
 public:
  explicit RowScan(sqlite3* db) {
    sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM settings WHERE rowid >= ?1 ORDER BY rowid",
                       -1, &statement_, nullptr);
  }
  ~RowScan() { sqlite3_finalize(statement_); }
  RowScan(const RowScan&) = delete;
  RowScan& operator=(const RowScan&) = delete;

  bool Ok() const { return statement_ != nullptr; }

  // Reads rows from `from` on into `rows` until the end (true) or an unreadable page (false,
  // with `failedAt` the rowid the scan could not pass).
  bool ReadFrom(sqlite3_int64 from, std::vector<SettingWrite>& rows, sqlite3_int64& failedAt) {
    Seek(from);
    failedAt = from;
    for (;;) {
      const int rc = Step();
      if (rc == SQLITE_DONE || Exhausted()) return true;
      if (rc != SQLITE_ROW) return false;
      const sqlite3_int64 rowid = sqlite3_column_int64(statement_, 0);
      // A damaged tree may hand back rowids out of order: go on only forwards.
      if (rowid < failedAt) return false;
      if (rows.size() < kMaxSalvagedRows) Keep(rows);
      if (rowid == std::numeric_limits<sqlite3_int64>::max()) return true;
      failedAt = rowid + 1;
    }
  }

  // True when a seek to `rowid` yields a row at or after it, or the end.
  bool Reachable(sqlite3_int64 rowid) {
    Seek(rowid);
    const int rc = Step();
    return rc == SQLITE_DONE || (rc == SQLITE_ROW && sqlite3_column_int64(statement_, 0) >= rowid);
  }

  // The scan has done as much work as a store of kMaxSalvagedRows rows could need.
  bool Exhausted() const { return steps_ > 4 * kMaxSalvagedRows; }

 private:
  int Step() {
    ++steps_;
    return sqlite3_step(statement_);
  }

  void Seek(sqlite3_int64 rowid) {
    sqlite3_reset(statement_);
    sqlite3_bind_int64(statement_, 1, rowid);
  }

  // Keeps the current row when its type label and its value agree.
  void Keep(std::vector<SettingWrite>& rows) {
    if (sqlite3_column_type(statement_, 1) != SQLITE_TEXT) return;
    const auto* key = static_cast<const char*>(sqlite3_column_blob(statement_, 1));
    SettingWrite row;
    row.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, 1)));
    const int type = sqlite3_column_int(statement_, 2);
    const int valueType = sqlite3_column_type(statement_, 3);
    if (type == static_cast<int>(SettingType::Int) && valueType == SQLITE_INTEGER) {
      const sqlite3_int64 value = sqlite3_column_int64(statement_, 3);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return;
      row.value = static_cast<int>(value);
    } else if (type == static_cast<int>(SettingType::Float) && valueType == SQLITE_FLOAT) {
      row.value = static_cast<float>(sqlite3_column_double(statement_, 3));
    } else if (type == static_cast<int>(SettingType::String) && valueType == SQLITE_TEXT) {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(statement_, 3));
      row.value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, 3)));
    } else {
      return;
    }
    rows.push_back(std::move(row));
  }

  sqlite3_stmt* statement_ = nullptr;
  std::size_t steps_ = 0;
};

// The first rowid after `failed` from which the scan can go on, or nullopt past the last rowid.
std::optional<sqlite3_int64> NextReachable(RowScan& scan, sqlite3_int64 failed) {
  constexpr sqlite3_int64 kMax = std::numeric_limits<sqlite3_int64>::max();
  sqlite3_int64 bad = failed;
  sqlite3_int64 step = 1;
  sqlite3_int64 good = 0;
  for (;;) {
    if (bad > kMax - step || scan.Exhausted()) return std::nullopt;
    const sqlite3_int64 probe = bad + step;
    if (scan.Reachable(probe)) {
      good = probe;
      break;
    }
    bad = probe;
    if (step < kMax / 2) step *= 2;
  }
  while (good - bad > 1) {
    const sqlite3_int64 middle = bad + (good - bad) / 2;
    (scan.Reachable(middle) ? good : bad) = middle;
  }
  return good;
}

}  // namespace

std::vector<SettingWrite> SalvageSettings(const std::filesystem::path& path) {
  std::vector<SettingWrite> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    RowScan scan(db);
    sqlite3_int64 from = std::numeric_limits<sqlite3_int64>::min();
    for (sqlite3_int64 failedAt = from; scan.Ok() && !scan.ReadFrom(from, rows, failedAt);) {
      const std::optional<sqlite3_int64> next = NextReachable(scan, failedAt);
      if (!next) break;
      from = *next;
    }
  }
  sqlite3_close_v2(db);
  return rows;
}

}  // namespace zv
