/*
 * Checks the settings stores in two parts. A parameterized suite holds the memory store and the
 * SQLite store to one contract: typed reads, defaults, replacement, deletion and unusual keys. The
 * rest concerns the SQLite file. Helpers query or change it through connections of their own, or
 * as raw bytes, while no store has it open; the tests then open a store on it and look at what was
 * kept, what was moved aside under a settings.db.corrupt- name, and when the store works from
 * memory alone.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <ostream>
#include <memory>
#include <random>

#include "platform/services/memory_settings_store.h"
#include "platform/services/sqlite_settings_store.h"
#include "service_test_support.h"

namespace zv {
namespace {

using servicetest::ReadFile;
using servicetest::TempDir;
using servicetest::WriteFile;

// ---- Behaviour every ISettingsStore shares --------------------------------------------------

struct StoreKind {
  const char* name;
  // Builds a new store for each test. The folder is there for a store that needs a file; the
  // memory store ignores it.
  std::function<std::unique_ptr<ISettingsStore>(const TempDir&)> make;
};

// gtest finds this function through the argument's namespace and prints the name in its messages;
// without it, it would print the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // Declared before store, so it is built first and destroyed last: make needs the folder to
  // exist, and the SQLite store has to close its file before the folder goes.
  TempDir dir;
  std::unique_ptr<ISettingsStore> store = GetParam().make(dir);
};

TEST_P(SettingsStoreContract, ReadsTypedValuesAndDefaults) {
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetInt("missing", 7), 7);
  EXPECT_EQ(store->GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("missing", "none"), "none");
  EXPECT_FALSE(store->HasKey("missing"));

  store->SetInt("int", -12);
  store->SetFloat("float", 0.1f);
  store->SetString("string", "hello");
  EXPECT_EQ(store->GetInt("int"), -12);
  // 0.1f has no exact binary form, yet widening a float to double and narrowing it again gives the
  // same bits. Storage that rounds to a short decimal text could fail here for other values.
  EXPECT_EQ(store->GetFloat("float"), 0.1f);  // exact round trip
  EXPECT_EQ(store->GetString("string"), "hello");
  EXPECT_TRUE(store->HasKey("int"));

  // A key read as another type gives the default.
  EXPECT_EQ(store->GetInt("float", 3), 3);
  EXPECT_EQ(store->GetFloat("int", 2.0f), 2.0f);
  EXPECT_EQ(store->GetString("int", "d"), "d");
  EXPECT_EQ(store->GetInt("string", 4), 4);
}

TEST_P(SettingsStoreContract, WritingAnotherTypeReplacesTheValue) {
  store->SetInt("key", 5);
  store->SetString("key", "five");
  // The key now holds a string, so the earlier 5 must not turn up again when the key is read as an
  // int.
  EXPECT_EQ(store->GetInt("key", -1), -1);
  EXPECT_EQ(store->GetString("key"), "five");
  store->SetFloat("key", 5.5f);
  EXPECT_EQ(store->GetString("key", "gone"), "gone");
  EXPECT_EQ(store->GetFloat("key"), 5.5f);
  store->SetFloat("key", 6.5f);
  EXPECT_EQ(store->GetFloat("key"), 6.5f);
}

TEST_P(SettingsStoreContract, DeletesOneKeyOrAll) {
  store->SetInt("a", 1);
  store->SetString("b", "2");
  store->DeleteKey("a");
  // Deleting a key that was never set must do nothing and leave the others alone.
  store->DeleteKey("never-set");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", 9), 9);
  EXPECT_TRUE(store->HasKey("b"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  store->SetInt("a", 3);  // still usable afterwards
  EXPECT_EQ(store->GetInt("a"), 3);
}

TEST_P(SettingsStoreContract, KeepsExtremeValuesAndOddKeys) {
  // The length is passed because a string built from the literal alone would end at the NUL and
  // hold just "a".
  const std::string withNul("a\0b", 3);
  // Pasted into SQL text, this key would close the string and drop the table. It has to be stored
  // and found like any other key.
  const std::string injection = "x'); DROP TABLE settings; --";
  store->SetInt("min", INT_MIN);
  store->SetInt("max", INT_MAX);
  // Below the smallest normal float, about 1.18e-38, so this is a subnormal value that must not be
  // flushed to zero on the way.
  store->SetFloat("tiny", 1e-38f);
  store->SetString("", "empty key");
  store->SetString(injection, "quoted \"value\"");
  store->SetString("nul", withNul);
  store->SetString("unicode", "سلام ✓");
  store->SetString("blank", "");

  EXPECT_EQ(store->GetInt("min"), INT_MIN);
  EXPECT_EQ(store->GetInt("max"), INT_MAX);
  EXPECT_EQ(store->GetFloat("tiny"), 1e-38f);
  EXPECT_EQ(store->GetString(""), "empty key");
  EXPECT_EQ(store->GetString(injection), "quoted \"value\"");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString("unicode"), "سلام ✓");
  EXPECT_TRUE(store->HasKey("blank"));
  // An empty string is a stored value and not a missing one, so the default must not take its
  // place.
  EXPECT_EQ(store->GetString("blank", "default"), "");
  EXPECT_EQ(store->GetInt("max"), INT_MAX) << "the injected key must not have dropped anything";
}

// The last lambda puts the store's name into the test name, as in
// Stores/SettingsStoreContract.DeletesOneKeyOrAll/Memory, so a failure or a filter names the store
// and not an index.
INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempDir&) { return std::make_unique<MemorySettingsStore>(); }},
        StoreKind{"Sqlite",
                  [](const TempDir& dir) {
                    return std::make_unique<SqliteSettingsStore>(dir / "settings.db");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The SQLite store's file handling -------------------------------------------------------

std::string QueryText(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  // Read-only, so a missing file is not created and the query cannot change the database it looks
  // at.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  // Stays empty when the query cannot be prepared or gives no row, so a comparison with an
  // expected text then fails.
  std::string result;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    // Copied before sqlite3_finalize, which frees the text this pointer refers to.
    result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return result;
}

void ExecSql(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file, which is how the cases with another schema get their
  // database.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::vector<std::filesystem::path> QuarantinedFiles(const TempDir& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    // Companion files are left out, so a moved database counts once.
    if (name.rfind("settings.db.corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(SqliteSettingsStore, ReopeningKeepsValuesInWalMode) {
  TempDir dir;
  const auto path = dir / "settings.db";
  {
    SqliteSettingsStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("level", 4);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ada");
  }
  // WAL mode is recorded in the database file itself, so a separate connection still reports it
  // after the store has closed.
  EXPECT_EQ(QueryText(path, "PRAGMA journal_mode"), "wal");
  SqliteSettingsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("level"), 4);
  EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
  EXPECT_EQ(reopened.GetString("name"), "Ada");
  EXPECT_TRUE(QuarantinedFiles(dir).empty());
}

TEST(SqliteSettingsStore, WriteSurvivesSigkillRightAfterIt) {
  TempDir dir;
  const auto path = dir / "settings.db";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqliteSettingsStore store(path);
    // Nothing waits for durability between these writes and the kill. SIGKILL runs no destructor,
    // so each Set must have handed its data to the system by the time it returns.
    store.SetInt("score", 42);
    store.SetString("last", "written just before the kill");
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Confirms that the child died from the signal and did not get as far as _exit(1); otherwise the
  // reads below would prove something else.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  SqliteSettingsStore store(path);
  EXPECT_EQ(store.GetInt("score"), 42);
  EXPECT_EQ(store.GetString("last"), "written just before the kill");
}

struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

void WriteRandomBytes(const std::filesystem::path& path) {
  // The fixed seed gives the same 12,288 bytes on every run, so a failure can be repeated.
  std::mt19937 bytes(2024);
  std::string content(3 * 4096, '\0');
  for (char& c : content) c = static_cast<char>(bytes());
  WriteFile(path, content);
}

void WriteDamagedPage(const std::filesystem::path& path) {
  {
    SqliteSettingsStore store(path);
    // 300 values of 100 bytes make at least 30,000 bytes, well over the 12,288 asserted below. The
    // store closes at the end of this block, before the file is read as bytes.
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  std::string content = ReadFile(path);
  ASSERT_GT(content.size(), 3u * 4096);
  // Overwrites offsets 4104 to 12287, which with 4096-byte pages is pages 2 and 3 except for the
  // first 8 bytes of page 2. Page 1, with the file header and the schema, stays whole, so the file
  // still passes for a database at first sight.
  std::fill(content.begin() + 4096 + 8, content.begin() + 3 * 4096, '\x5a');
  WriteFile(path, content);
}

class SqliteSettingsDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteSettingsDamage, IsMovedAsideAndRebuilt) {
  TempDir dir;
  const auto path = dir / "settings.db";
  GetParam().make(path);
  // Read before any store opens the damaged file, so the moved copy can be compared with it byte
  // for byte.
  const std::string original = ReadFile(path);
  {
    SqliteSettingsStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("fresh", 1);
    EXPECT_EQ(store.GetInt("fresh"), 1);
  }
  const auto moved = QuarantinedFiles(dir);
  ASSERT_EQ(moved.size(), 1u);
  // The comparison sits inside EXPECT_TRUE so that a mismatch prints the message and not two
  // binary files.
  EXPECT_TRUE(ReadFile(moved[0]) == original) << "the damaged file is kept as it was";

  SqliteSettingsStore reopened(path);  // the rebuilt file is accepted as is
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  EXPECT_EQ(QuarantinedFiles(dir).size(), 1u);
}

// The last two kinds are valid SQLite databases. ForeignSchema has no settings table at all;
// WrongColumns has one, and user_version 1 too, but with other columns, so neither the table's
// name nor the version is enough to accept a file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SqliteSettingsDamage,
    ::testing::Values(
        Damage{"RandomBytes", WriteRandomBytes},
        Damage{"DamagedPage", WriteDamagedPage},
        Damage{"ForeignSchema",
               [](const std::filesystem::path& path) {
                 ExecSql(path, "CREATE TABLE scores (player TEXT, points INTEGER);");
               }},
        Damage{"WrongColumns",
               [](const std::filesystem::path& path) {
                 ExecSql(path, "CREATE TABLE settings (k TEXT, v TEXT); PRAGMA user_version = 1;");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, EmptyFileIsANewDatabaseNotDamage) {
  TempDir dir;
  // SQLite takes a file of zero bytes for a database with nothing in it yet.
  WriteFile(dir / "settings.db", "");
  SqliteSettingsStore store(dir / "settings.db");
  store.SetInt("a", 1);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_TRUE(QuarantinedFiles(dir).empty());
}

TEST(SqliteSettingsStore, UnusableLocationFallsBackToMemory) {
  TempDir dir;
  // SQLite creates a missing file but not a missing folder, so no database can be opened at this
  // path.
  SqliteSettingsStore store(dir / "no-such-folder" / "settings.db");
  EXPECT_FALSE(store.IsPersistent());
  store.SetString("name", "kept for this run");
  EXPECT_EQ(store.GetString("name"), "kept for this run");
}

}  // namespace
}  // namespace zv
