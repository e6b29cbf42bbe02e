// SqliteSettingsDb: the SQLite file behind SqliteSettingsStore. Open() validates the file (a
// database that passes PRAGMA integrity_check and holds a table `settings` with the columns key, type
// and value, extra columns tolerated, or is empty, in which case the schema is created in one
// IMMEDIATE transaction, so instances starting together on a new folder create it once), switches
// a writable file to WAL with synchronous=FULL, and prepares every statement once. A schema
// version newer than this code's is reported (newerVersion) and must be opened ReadOnly. All SQL
// uses bound parameters. The file also holds the round history (table `round_history`, its own
// schema version in `round_history_version`): a writable open creates or migrates it. Not thread-safe: one thread uses one connection at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/round_history.h"
#include "platform/services/setting_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

enum class SettingType : int { Int = 1, Float = 2, String = 3 };

enum class SqliteOpenMode {
  ReadWrite,  // created when missing (never through a symbolic link)
  ReadOnly,   // the file and its WAL as they are
  Immutable,  // the main file only, ignoring any -wal (read-only folders, a -wal that is no file)
};

struct SqliteOpenFailure {
  // True when the file itself is unusable (not a database, damaged, foreign schema): the caller
  // may salvage it and move it aside. False for conditions that may pass (busy, disk full, a
  // read-only file or folder, I/O).
  bool damaged = false;
  bool busy = false;  // another connection held a lock: trying again may pass
  // Intact, written by a newer version: open it ReadOnly (set on that successful open too).
  bool newerVersion = false;
  std::string message;
};

// A write as data, so it can wait in a queue.
struct SettingWrite {
  enum class Kind { Set, Delete, DeleteAll } kind = Kind::Set;
  std::string key;
  SettingValue value;
};

class SqliteSettingsDb {
 public:
  static constexpr int kSchemaVersion = 1;
  static constexpr int kHistorySchemaVersion = 1;

  static std::unique_ptr<SqliteSettingsDb> Open(const std::filesystem::path& path, SqliteOpenMode mode,
                                                SqliteOpenFailure& failure);
  ~SqliteSettingsDb();
  SqliteSettingsDb(const SqliteSettingsDb&) = delete;
  SqliteSettingsDb& operator=(const SqliteSettingsDb&) = delete;

  // True when SQLite opened the file read-only (or it was asked to).
  bool IsReadOnly() const;
  // How long a statement waits for another connection's lock.
  void SetBusyTimeout(int milliseconds);

  // Reads return nullopt when the key is missing or holds another type: the row's type label
  // and the stored value's own type must both match.
  std::optional<std::int64_t> ReadInt(std::string_view key);
  std::optional<double> ReadFloat(std::string_view key);
  std::optional<std::string> ReadString(std::string_view key);
  bool Has(std::string_view key);

  // Each write is its own transaction; false (see LastError/LastErrorCode) when SQLite refuses.
  bool Apply(const SettingWrite& write);
  // Inserts `rows` in one transaction (salvage).
  bool InsertAll(const std::vector<SettingWrite>& rows);

  // The round history (empty when the file has no history table yet). AppendHistory is its own
  // transaction; false when SQLite refuses or the history cannot be written (read-only, newer).
  bool AppendHistory(const RoundHistoryRow& row);
  std::vector<RoundHistoryRow> ReadHistory();
  bool HistoryWritable() const { return insertHistory_ != nullptr; }
  // The history was written by a newer version: read, never written.
  bool HistoryNewer() const { return historyNewer_; }

  std::string LastError() const;
  int LastErrorCode() const;

 private:
  explicit SqliteSettingsDb(sqlite3* db);
  bool Prepare(bool writable, SqliteOpenFailure& failure);
  // Steps select_ for key; returns it positioned on the row when the key's type label is `type`.
  sqlite3_stmt* FindRow(std::string_view key, SettingType type);
  bool StepDone(sqlite3_stmt* statement);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* exists_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* insertHistory_ = nullptr;
  sqlite3_stmt* selectHistory_ = nullptr;
  bool historyNewer_ = false;
};

// The readable rows of a damaged store (rows whose type label and value agree), read by rowid
// around unreadable pages; empty when not even the table can be found.
std::vector<SettingWrite> SalvageSettings(const std::filesystem::path& path);

}  // namespace zv
