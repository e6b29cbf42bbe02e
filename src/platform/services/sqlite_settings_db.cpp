#include "platform/services/sqlite_settings_db.h"

#include <sqlite3.h>

#include <array>
#include <string_view>

#include "platform/services/log.h"

namespace zv {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

constexpr std::string_view kCreateSchema =
    "BEGIN;"
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Resets a statement and clears its bindings when the scope ends.
class StatementScope {
 public:
  explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementScope() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;

 private:
  sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

std::string ErrorOf(sqlite3* db) {
  return std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) +
         ")";
}

bool Fail(SqliteOpenFailure& failure, bool damaged, std::string message) {
  failure.damaged = damaged;
  failure.message = std::move(message);
  return false;
}

bool FailFromDb(SqliteOpenFailure& failure, sqlite3* db) {
  return Fail(failure, IsDamage(sqlite3_extended_errcode(db)), ErrorOf(db));
}

// Runs a statement that yields one row of one column and returns that column as text.
bool QuerySingleText(sqlite3* db, const char* sql, std::string& out, SqliteOpenFailure& failure) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    FailFromDb(failure, db);
    sqlite3_finalize(statement);
    return false;
  }
  const int rc = sqlite3_step(statement);
  bool ok = false;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    out = text ? reinterpret_cast<const char*>(text) : "";
    ok = true;
  } else if (rc == SQLITE_DONE) {
    out.clear();
    ok = true;
  } else {
    FailFromDb(failure, db);
  }
  sqlite3_finalize(statement);
  return ok;
}

bool CheckIntegrity(sqlite3* db, SqliteOpenFailure& failure) {
  std::string result;
  if (!QuerySingleText(db, "PRAGMA quick_check", result, failure)) return false;
  if (result != "ok") return Fail(failure, true, "quick_check failed: " + result);
  return true;
}

bool ConfigureJournal(sqlite3* db, SqliteOpenFailure& failure) {
  std::string mode;
  if (!QuerySingleText(db, "PRAGMA journal_mode = WAL", mode, failure)) return false;
  if (mode != "wal") LogWarning("settings: WAL journal refused, using mode ", mode);
  if (sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return FailFromDb(failure, db);
  }
  return true;
}

bool HasExpectedColumns(sqlite3* db, SqliteOpenFailure& failure) {
  static constexpr std::array<std::string_view, 3> kColumns = {"key", "type", "value"};
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return FailFromDb(failure, db);
  }
  std::size_t count = 0;
  bool matches = true;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(statement, 1);
    const std::string_view column = name ? reinterpret_cast<const char*>(name) : "";
    if (count >= kColumns.size() || column != kColumns[count]) matches = false;
    ++count;
  }
  sqlite3_finalize(statement);
  if (!matches || count != kColumns.size()) {
    return Fail(failure, true, "unexpected columns in table settings");
  }
  return true;
}

bool EnsureSchema(sqlite3* db, SqliteOpenFailure& failure) {
  std::string version;
  std::string tables;
  if (!QuerySingleText(db, "PRAGMA user_version", version, failure)) return false;
  if (!QuerySingleText(db, "SELECT count(*) FROM sqlite_master", tables, failure)) return false;
  if (version == "0" && tables == "0") {
    if (sqlite3_exec(db, kCreateSchema.data(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      return FailFromDb(failure, db);
    }
    return true;
  }
  if (version != std::to_string(kSchemaVersion)) {
    return Fail(failure, true, "unknown schema version " + version);
  }
  return HasExpectedColumns(db, failure);
}

}  // namespace

SqliteSettingsDb::SqliteSettingsDb(sqlite3* db) : db_(db) {}

SqliteSettingsDb::~SqliteSettingsDb() {
  for (sqlite3_stmt* statement : {select_, upsert_, exists_, delete_, deleteAll_}) {
    sqlite3_finalize(statement);
  }
  sqlite3_close_v2(db_);
}

std::unique_ptr<SqliteSettingsDb> SqliteSettingsDb::Open(const std::filesystem::path& path,
                                                         SqliteOpenFailure& failure) {
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // The wrapper owns the handle from here on, even when opening failed.
  std::unique_ptr<SqliteSettingsDb> db(new SqliteSettingsDb(raw));
  if (raw == nullptr) {
    Fail(failure, false, "out of memory");
    return nullptr;
  }
  if (rc != SQLITE_OK) {
    FailFromDb(failure, raw);
    return nullptr;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Validation only reads, so a file that is then moved aside keeps its original bytes.
  if (!CheckIntegrity(raw, failure) || !EnsureSchema(raw, failure) ||
      !ConfigureJournal(raw, failure) || !db->Prepare(failure)) {
    return nullptr;
  }
  return db;
}

bool SqliteSettingsDb::Prepare(SqliteOpenFailure& failure) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&select_, "SELECT type, value FROM settings WHERE key = ?1"},
      {&upsert_,
       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&exists_, "SELECT 1 FROM settings WHERE key = ?1"},
      {&delete_, "DELETE FROM settings WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM settings"},
  };
  for (const auto& [target, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr) != SQLITE_OK) {
      return FailFromDb(failure, db_);
    }
  }
  return true;
}

sqlite3_stmt* SqliteSettingsDb::FindRow(std::string_view key, SettingType type) {
  BindText(select_, 1, key);
  if (sqlite3_step(select_) != SQLITE_ROW) return nullptr;
  if (sqlite3_column_int(select_, 0) != static_cast<int>(type)) return nullptr;
  return select_;
}

std::optional<std::int64_t> SqliteSettingsDb::ReadInt(std::string_view key) {
  StatementScope scope(select_);
  sqlite3_stmt* row = FindRow(key, SettingType::Int);
  if (row == nullptr || sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(row, 1);
}

std::optional<double> SqliteSettingsDb::ReadFloat(std::string_view key) {
  StatementScope scope(select_);
  sqlite3_stmt* row = FindRow(key, SettingType::Float);
  if (row == nullptr || sqlite3_column_type(row, 1) != SQLITE_FLOAT) return std::nullopt;
  return sqlite3_column_double(row, 1);
}

std::optional<std::string> SqliteSettingsDb::ReadString(std::string_view key) {
  StatementScope scope(select_);
  sqlite3_stmt* row = FindRow(key, SettingType::String);
  if (row == nullptr || sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::nullopt;
  const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
}

bool SqliteSettingsDb::Has(std::string_view key) {
  StatementScope scope(exists_);
  BindText(exists_, 1, key);
  return sqlite3_step(exists_) == SQLITE_ROW;
}

void SqliteSettingsDb::BindUpsert(std::string_view key, SettingType type) {
  BindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(type));
}

bool SqliteSettingsDb::StepDone(sqlite3_stmt* statement) {
  return sqlite3_step(statement) == SQLITE_DONE;
}

bool SqliteSettingsDb::WriteInt(std::string_view key, std::int64_t value) {
  StatementScope scope(upsert_);
  BindUpsert(key, SettingType::Int);
  sqlite3_bind_int64(upsert_, 3, value);
  return StepDone(upsert_);
}

bool SqliteSettingsDb::WriteFloat(std::string_view key, double value) {
  StatementScope scope(upsert_);
  BindUpsert(key, SettingType::Float);
  sqlite3_bind_double(upsert_, 3, value);
  return StepDone(upsert_);
}

bool SqliteSettingsDb::WriteString(std::string_view key, std::string_view value) {
  StatementScope scope(upsert_);
  BindUpsert(key, SettingType::String);
  BindText(upsert_, 3, value);
  return StepDone(upsert_);
}

bool SqliteSettingsDb::Delete(std::string_view key) {
  StatementScope scope(delete_);
  BindText(delete_, 1, key);
  return StepDone(delete_);
}

bool SqliteSettingsDb::DeleteAll() {
  StatementScope scope(deleteAll_);
  return StepDone(deleteAll_);
}

std::string SqliteSettingsDb::LastError() const { return ErrorOf(db_); }

}  // namespace zv
