/*
 * Opens, checks and prepares one SQLite connection, then serves typed reads and writes through
 * statements kept for its lifetime. Open() runs in a fixed order: integrity check, schema, journal
 * mode, history migration and last Prepare(), since a statement can be compiled only once its
 * table exists. Helpers return false and leave the reason in the caller's SqliteOpenFailure, whose
 * damaged and busy flags decide what the caller does next. A statement that was not prepared stays
 * null, and the methods test that pointer to learn whether writing or the history is available.
 */
#include "platform/services/sqlite_settings_db.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/services/log.h"

namespace zv {
namespace {

// In force from opening until the owner sets its own wait through SetBusyTimeout.
constexpr int kOpenBusyTimeoutMs = 2000;

// Resets a statement and clears its bindings when the scope ends.
class StatementScope {
 public:
  explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementScope() {
    // The reset ends the read that a half-stepped SELECT would otherwise keep open on the file.
    // After a failed step it reports the same error again, so LastError() still describes the
    // failure once the scope is gone.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// The length is passed along, so the view needs no terminating zero, and SQLITE_TRANSIENT makes
// SQLite take its own copy, so the text may go away before the step.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. The mask therefore accepts both forms.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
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

// Returns false whatever it is given, so a caller can record the reason and leave in one
// statement. It does not touch busy or newerVersion.
bool Fail(SqliteOpenFailure& failure, bool damaged, std::string message) {
  failure.damaged = damaged;
  failure.message = std::move(message);
  return false;
}

// Must run before another call on db, because SQLite keeps the code and text of the most recent
// call only. A lock sets busy without damaged, so the caller can try again instead of giving up
// the file.
bool FailFromDb(SqliteOpenFailure& failure, sqlite3* db) {
  const int code = sqlite3_extended_errcode(db) & 0xff;
  failure.busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
  return Fail(failure, IsDamage(code), ErrorOf(db));
}

// Runs a statement that yields one row of one column and returns that column as text.
bool QuerySingleText(sqlite3* db, const char* sql, std::string& out, SqliteOpenFailure& failure) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    FailFromDb(failure, db);
    sqlite3_finalize(statement);
    return false;
  }
  // A row and no row at all both count as success; no row or a NULL column leaves out empty. Any
  // other result is an error.
  const int rc = sqlite3_step(statement);
  bool ok = false;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    // The text belongs to the statement, so it is copied before the finalize below.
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

// FailFromDb returns false, so the right side of || both records the error and supplies the
// result. With several statements in sql, SQLite stops at the first one that fails.
bool Exec(sqlite3* db, const char* sql, SqliteOpenFailure& failure) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || FailFromDb(failure, db);
}

// The argument 1 stops the check after one problem; a sound file yields the single text "ok". A
// query that fails keeps the flags from FailFromDb, so a lock is reported as busy, while any other
// text counts as damage.
bool CheckIntegrity(sqlite3* db, SqliteOpenFailure& failure) {
  std::string result;
  if (!QuerySingleText(db, "PRAGMA integrity_check(1)", result, failure)) return false;
  if (result != "ok") return Fail(failure, true, "integrity check failed: " + result);
  return true;
}

// When SQLite cannot switch, it may answer with the mode still in force instead of an error, so
// the text is compared and another mode is only logged. WAL mode is stored in the file, but
// synchronous belongs to the connection and has to be set on each writable open.
bool ConfigureJournal(sqlite3* db, SqliteOpenFailure& failure) {
  std::string mode;
  if (!QuerySingleText(db, "PRAGMA journal_mode = WAL", mode, failure)) return false;
  if (mode != "wal") LogWarning("settings: WAL journal refused, using mode ", mode);
  return Exec(db, "PRAGMA synchronous = FULL", failure);
}

// The table has the columns key, type and value (others, from a later version, are tolerated).
bool HasExpectedColumns(sqlite3* db, SqliteOpenFailure& failure) {
  static constexpr std::array<std::string_view, 3> kColumns = {"key", "type", "value"};
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return FailFromDb(failure, db);
  }
  // Each matching name adds 1, and names are unique within a table, so 3 means that all three are
  // there: key, type, value and an extra column still give 3. A missing table yields no rows and
  // leaves 0.
  std::size_t found = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // Column 1 of table_info holds the name; column 0 is the position.
    const unsigned char* name = sqlite3_column_text(statement, 1);
    const std::string_view column = name ? reinterpret_cast<const char*>(name) : "";
    for (std::string_view expected : kColumns) found += column == expected;
  }
  sqlite3_finalize(statement);
  if (found != kColumns.size()) return Fail(failure, true, "table settings lacks key, type or value");
  return true;
}

// Creates the schema when the file holds nothing yet. The emptiness is checked again inside an
// IMMEDIATE transaction, so of several processes starting together exactly one creates it.
bool CreateSchemaIfEmpty(sqlite3* db, SqliteOpenFailure& failure) {
  // The write lock comes first, so the count below cannot go stale before the CREATE. When it is
  // refused there is no transaction to roll back.
  if (!Exec(db, "BEGIN IMMEDIATE", failure)) return false;
  std::string tables;
  // The chain stops at the first failure. With "0" the schema is created; with another count, such
  // as "2" (the table and its key's index) after another process came first, only the COMMIT runs.
  const bool ok =
      QuerySingleText(db, "SELECT count(*) FROM sqlite_master", tables, failure) &&
      (tables != "0" ||
       Exec(db,
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
            "NULL, value); PRAGMA user_version = 1;",
            failure)) &&
      Exec(db, "COMMIT", failure);
  // Goes straight to sqlite3_exec, so failure keeps the error that led here and not the outcome of
  // the rollback.
  if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

// Sorts the file by the text "version count". "0 0" is empty and gets the schema if writable; "1
// 2" is current; "2 5" is newer, which fails a writable open but passes a read-only one with
// newerVersion set; "0 3" or "-1 3" is a foreign schema and is reported as damaged.
bool EnsureSchema(sqlite3* db, bool writable, SqliteOpenFailure& failure) {
  // Both in one statement, so one snapshot: another process may create the schema meanwhile.
  std::string both;
  if (!QuerySingleText(db,
                       "SELECT user_version || ' ' || (SELECT count(*) FROM sqlite_master) FROM "
                       "pragma_user_version",
                       both, failure)) {
    return false;
  }
  const std::size_t space = both.find(' ');
  std::string version = both.substr(0, space);
  const std::string tables = space == std::string::npos ? "" : both.substr(space + 1);
  if (version == "0" && tables == "0") {
    if (!writable) return Fail(failure, false, "no settings yet and the file cannot be written");
    if (!CreateSchemaIfEmpty(db, failure)) return false;
    // Read again, because another process may have created the schema, even a newer one, before
    // the lock was granted here.
    if (!QuerySingleText(db, "PRAGMA user_version", version, failure)) return false;
  }
  const long long number = std::atoll(version.c_str());
  // The number written back must equal the text, so a text that atoll reads only in part is not
  // taken for a newer version.
  if (number > SqliteSettingsDb::kSchemaVersion && std::to_string(number) == version) {
    failure.newerVersion = true;
    if (writable) return Fail(failure, false, "written by a newer version (schema " + version + ")");
  } else if (version != std::to_string(SqliteSettingsDb::kSchemaVersion)) {
    return Fail(failure, true, "unknown schema version " + version);
  }
  // A newer store is tested too: it can be read only if it still has the three columns the
  // statements name.
  return HasExpectedColumns(db, failure);
}

// The round history's migrations: entry i takes its schema from version i to i + 1 (0: a store
// from before the history, without its tables).
constexpr const char* kHistoryMigrations[] = {
    "CREATE TABLE IF NOT EXISTS round_history (id INTEGER PRIMARY KEY, game TEXT NOT NULL, "
    "played_at TEXT NOT NULL, score INTEGER NOT NULL, stat INTEGER NOT NULL, accuracy REAL NOT "
    "NULL, duration REAL NOT NULL, language TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS round_history_version (version INTEGER NOT NULL);"
    "DELETE FROM round_history_version; INSERT INTO round_history_version VALUES (1);",
};
// A new migration needs kHistorySchemaVersion raised with it: MigrateHistory uses the version as
// an index and runs up to that constant.
static_assert(std::size(kHistoryMigrations) == SqliteSettingsDb::kHistorySchemaVersion);

// The history's schema version: 0 without its version table.
int HistoryVersion(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int version = 0;
  // Without the table the prepare fails, and with an empty table max() is NULL, which reads as 0;
  // either way the version stays 0.
  if (sqlite3_prepare_v2(db, "SELECT max(version) FROM round_history_version", -1, &statement,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return version;
}

// Brings the history to this code's version in one IMMEDIATE transaction (the version is read
// again inside it, so of several processes starting together one migrates). A newer version is
// left alone.
bool MigrateHistory(sqlite3* db, SqliteOpenFailure& failure) {
  // Asked before BEGIN, so opening a store that is already current takes no write lock for the
  // history.
  if (HistoryVersion(db) >= SqliteSettingsDb::kHistorySchemaVersion) return true;
  if (!Exec(db, "BEGIN IMMEDIATE", failure)) return false;
  bool ok = true;
  // From version 0 the loop runs entry 0 and stops at 1. If another process migrated first, this
  // second read gives 1, no entry runs and the COMMIT ends an empty transaction.
  for (int version = HistoryVersion(db); ok && version < SqliteSettingsDb::kHistorySchemaVersion; ++version) {
    ok = Exec(db, kHistoryMigrations[version], failure);
  }
  ok = ok && Exec(db, "COMMIT", failure);
  if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

// A file: URI for `path` with `query`, every byte but the plainest percent-encoded.
std::string FileUri(const std::filesystem::path& path, std::string_view query) {
  std::string uri = "file:";
  // Unsigned, so a byte above 0x7F stays positive and prints as exactly two hex digits.
  for (unsigned char c : path.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '-' || c == '_';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the terminator. A space becomes %20, and a
      // question mark becomes %3F, since a plain one would start the query.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  uri += '?';
  uri += query;
  return uri;
}

}  // namespace

SqliteSettingsDb::SqliteSettingsDb(sqlite3* db) : db_(db) {}

SqliteSettingsDb::~SqliteSettingsDb() {
  for (sqlite3_stmt* statement :
       {select_, upsert_, exists_, delete_, deleteAll_, insertHistory_, selectHistory_}) {
    // Finalizing and closing accept null, so this also cleans up after an Open() that failed half
    // way. The statements go before the connection they belong to.
    sqlite3_finalize(statement);
  }
  sqlite3_close_v2(db_);
}

std::unique_ptr<SqliteSettingsDb> SqliteSettingsDb::Open(const std::filesystem::path& path,
                                                         SqliteOpenMode mode,
                                                         SqliteOpenFailure& failure) {
  // Callers pass the same object to several attempts, so the flags of an earlier one must not
  // linger.
  failure = {};
  sqlite3* raw = nullptr;
  int rc = SQLITE_OK;
  switch (mode) {
    case SqliteOpenMode::ReadWrite:
      // NOMUTEX turns off SQLite's own locking of the connection, which is why its users must take
      // turns. NOFOLLOW makes a symbolic link fail instead of being written through.
      rc = sqlite3_open_v2(path.c_str(), &raw,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                               SQLITE_OPEN_NOFOLLOW,
                           nullptr);
      break;
    case SqliteOpenMode::ReadOnly:
      rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
      break;
    case SqliteOpenMode::Immutable:
      // immutable=1 tells SQLite that the file cannot change, so it takes no locks on it. The
      // option can be given only in a URI, hence SQLITE_OPEN_URI.
      rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &raw,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
      break;
  }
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
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
  // SQLite can open a write-protected file read-only although writing was asked for, so the mode
  // alone does not decide.
  const bool writable = mode == SqliteOpenMode::ReadWrite && !db->IsReadOnly();
  // Validation only reads, so a file that is then moved aside keeps its original bytes.
  if (!CheckIntegrity(raw, failure) || !EnsureSchema(raw, writable, failure) ||
      (writable && !ConfigureJournal(raw, failure))) {
    return nullptr;
  }
  // A history that cannot be migrated now (busy, disk full) leaves the settings usable: rows are
  // then kept in memory and the next connection tries again.
  SqliteOpenFailure history;
  // The separate history object keeps a failed migration out of the caller's failure, which would
  // otherwise look like a failed open.
  if (writable && !failure.newerVersion && !MigrateHistory(raw, history)) {
    LogWarning("settings: the round history cannot be prepared yet (", history.message, ")");
  }
  // Has to follow the migration, because it prepares the history statements for the version it
  // finds then.
  if (!db->Prepare(writable, failure)) return nullptr;
  return db;
}

bool SqliteSettingsDb::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") != 0; }

void SqliteSettingsDb::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

// A settings statement that cannot be prepared fails the open. The results for the history are not
// tested: its pointer then stays null, and ReadHistory() and AppendHistory() treat that as no
// history.
bool SqliteSettingsDb::Prepare(bool writable, SqliteOpenFailure& failure) {
  const std::pair<sqlite3_stmt**, const char*> reads[] = {
      {&select_, "SELECT type, value FROM settings WHERE key = ?1"},
      {&exists_, "SELECT 1 FROM settings WHERE key = ?1"},
  };
  const std::pair<sqlite3_stmt**, const char*> writes[] = {
      {&upsert_,
       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&delete_, "DELETE FROM settings WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM settings"},
  };
  for (const auto& [target, sql] : reads) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr) != SQLITE_OK) {
      return FailFromDb(failure, db_);
    }
  }
  // The history's statements only where its tables are there (a store of an earlier version
  // opened read-only has none); rows are written only under this code's own version.
  const int historyVersion = HistoryVersion(db_);
  historyNewer_ = historyVersion > kHistorySchemaVersion;
  if (historyVersion >= 1) {
    sqlite3_prepare_v3(db_,
                       "SELECT game, played_at, score, stat, accuracy, duration, language FROM "
                       "round_history ORDER BY id",
                       -1, SQLITE_PREPARE_PERSISTENT, &selectHistory_, nullptr);
  }
  // With a history at version 2 and this code at 1, the SELECT above is prepared and this INSERT
  // is not, so the rows can be read but none are added.
  if (writable && historyVersion == kHistorySchemaVersion) {
    sqlite3_prepare_v3(db_,
                       "INSERT INTO round_history (game, played_at, score, stat, accuracy, "
                       "duration, language) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                       -1, SQLITE_PREPARE_PERSISTENT, &insertHistory_, nullptr);
  }
  // A read-only connection ends here with its write statements null, which Apply() answers with
  // false.
  if (!writable) return true;
  for (const auto& [target, sql] : writes) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr) != SQLITE_OK) {
      return FailFromDb(failure, db_);
    }
  }
  return true;
}

// Leaves select_ standing on the row, so the caller must already hold a StatementScope on it;
// without the reset, the next bind would be refused on a statement still in use.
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
  // The value column is declared without a type, so SQLite keeps 2.0 as a REAL instead of storing
  // an integer, and the test matches what Apply() bound.
  if (row == nullptr || sqlite3_column_type(row, 1) != SQLITE_FLOAT) return std::nullopt;
  return sqlite3_column_double(row, 1);
}

std::optional<std::string> SqliteSettingsDb::ReadString(std::string_view key) {
  StatementScope scope(select_);
  sqlite3_stmt* row = FindRow(key, SettingType::String);
  if (row == nullptr || sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::nullopt;
  // Taking the bytes together with their count keeps zero bytes inside the text. The pointer may
  // be null for an empty value.
  const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
}

// Counts a row of any type: for a key stored as a string this is true while ReadInt() gives
// nullopt.
bool SqliteSettingsDb::Has(std::string_view key) {
  StatementScope scope(exists_);
  BindText(exists_, 1, key);
  return sqlite3_step(exists_) == SQLITE_ROW;
}

bool SqliteSettingsDb::StepDone(sqlite3_stmt* statement) {
  return sqlite3_step(statement) == SQLITE_DONE;
}

bool SqliteSettingsDb::Apply(const SettingWrite& write) {
  // One test serves all three kinds of write, because Prepare() fails the open unless every write
  // statement was prepared.
  if (upsert_ == nullptr) return false;
  switch (write.kind) {
    case SettingWrite::Kind::Delete: {
      StatementScope scope(delete_);
      BindText(delete_, 1, write.key);
      return StepDone(delete_);
    }
    case SettingWrite::Kind::DeleteAll: {
      StatementScope scope(deleteAll_);
      return StepDone(deleteAll_);
    }
    case SettingWrite::Kind::Set: break;
  }
  // Setting an existing key replaces label and value together, so a key that changes from int to
  // string does not keep the old label.
  StatementScope scope(upsert_);
  BindText(upsert_, 1, write.key);
  if (const int* i = std::get_if<int>(&write.value)) {
    sqlite3_bind_int(upsert_, 2, static_cast<int>(SettingType::Int));
    sqlite3_bind_int64(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&write.value)) {
    sqlite3_bind_int(upsert_, 2, static_cast<int>(SettingType::Float));
    // Widening a float to double loses nothing, so narrowing it again on reading gives back the
    // same float.
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    sqlite3_bind_int(upsert_, 2, static_cast<int>(SettingType::String));
    BindText(upsert_, 3, std::get<std::string>(write.value));
  }
  return StepDone(upsert_);
}

// Inside the explicit transaction the steps of Apply() do not commit one by one, so a refused row
// undoes those before it. A key that occurs twice keeps the later value, and an empty vector
// commits nothing.
bool SqliteSettingsDb::InsertAll(const std::vector<SettingWrite>& rows) {
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const SettingWrite& row : rows) {
    if (!Apply(row)) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteSettingsDb::AppendHistory(const RoundHistoryRow& row) {
  if (insertHistory_ == nullptr) return false;
  StatementScope scope(insertHistory_);
  // No id is bound: SQLite picks one above the largest in the table, so ORDER BY id returns the
  // rows in the order they were added.
  BindText(insertHistory_, 1, row.game);
  BindText(insertHistory_, 2, row.playedAt);
  sqlite3_bind_int(insertHistory_, 3, row.score);
  sqlite3_bind_int(insertHistory_, 4, row.stat);
  sqlite3_bind_double(insertHistory_, 5, row.accuracy);
  sqlite3_bind_double(insertHistory_, 6, row.durationSeconds);
  BindText(insertHistory_, 7, row.language);
  return StepDone(insertHistory_);
}

std::vector<RoundHistoryRow> SqliteSettingsDb::ReadHistory() {
  std::vector<RoundHistoryRow> rows;
  if (selectHistory_ == nullptr) return rows;
  StatementScope scope(selectHistory_);
  const auto text = [this](int column) {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(selectHistory_, column));
    return std::string(value ? value : "");
  };
  // Stops at the first result that is not a row, be it the end or an error, and returns what was
  // read until then.
  while (sqlite3_step(selectHistory_) == SQLITE_ROW) {
    rows.push_back({text(0), text(1), sqlite3_column_int(selectHistory_, 2),
                    sqlite3_column_int(selectHistory_, 3),
                    static_cast<float>(sqlite3_column_double(selectHistory_, 4)),
                    static_cast<float>(sqlite3_column_double(selectHistory_, 5)), text(6)});
  }
  return rows;
}

// Speaks of the most recent call on this connection, so it has to be read before the next one.
std::string SqliteSettingsDb::LastError() const { return ErrorOf(db_); }

int SqliteSettingsDb::LastErrorCode() const { return sqlite3_extended_errcode(db_); }

}  // namespace zv
