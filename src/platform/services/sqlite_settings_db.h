// SqliteSettingsDb: the SQLite file behind SqliteSettingsStore. Open() validates the file (it must
// be a database that passes PRAGMA quick_check and holds exactly this store's schema, or be empty,
// in which case the schema is created), switches it to WAL with synchronous=FULL, and prepares every
// statement once. All SQL uses bound parameters. Not thread-safe: the store serialises calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

enum class SettingType : int { Int = 1, Float = 2, String = 3 };

struct SqliteOpenFailure {
  // True when the file itself is unusable (not a database, damaged, foreign schema, unreadable):
  // the caller may move it aside. False for conditions that may pass (busy, disk full, I/O).
  bool damaged = false;
  std::string message;
};

class SqliteSettingsDb {
 public:
  static std::unique_ptr<SqliteSettingsDb> Open(const std::filesystem::path& path,
                                                SqliteOpenFailure& failure);
  ~SqliteSettingsDb();
  SqliteSettingsDb(const SqliteSettingsDb&) = delete;
  SqliteSettingsDb& operator=(const SqliteSettingsDb&) = delete;

  // Reads return nullopt when the key is missing or holds another type.
  std::optional<std::int64_t> ReadInt(std::string_view key);
  std::optional<double> ReadFloat(std::string_view key);
  std::optional<std::string> ReadString(std::string_view key);
  bool Has(std::string_view key);

  // Writes return false (and fill LastError) when SQLite refuses; each is its own transaction.
  bool WriteInt(std::string_view key, std::int64_t value);
  bool WriteFloat(std::string_view key, double value);
  bool WriteString(std::string_view key, std::string_view value);
  bool Delete(std::string_view key);
  bool DeleteAll();

  std::string LastError() const;

 private:
  explicit SqliteSettingsDb(sqlite3* db);
  bool Prepare(SqliteOpenFailure& failure);
  // Steps select_ for key; returns it positioned on the row when the key holds `type`.
  sqlite3_stmt* FindRow(std::string_view key, SettingType type);
  void BindUpsert(std::string_view key, SettingType type);
  bool StepDone(sqlite3_stmt* statement);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* exists_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace zv
