// The round history in the settings file: rows in order and durable, the migration of a store
// from before the history, a held lock or a refusing file never losing or failing a row, a newer
// history schema left unwritten, and a row that survives a SIGKILL right after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/services/sqlite_settings_store.h"
#include "service_test_support.h"

namespace zv {
namespace {

using servicetest::TempDir;
namespace fs = std::filesystem;

// The fourth field is an integer division, so a score of 1250 gives 25. Tests build the expected
// row with the same call and compare it whole.
RoundHistoryRow Row(const char* game, int score, const char* at = "2026-03-01 09:15:00") {
  return {game, at, score, score / 50, 75.5f, 61.25f, "English"};
}

// Reads the first column of the first row over its own read-only connection, so it sees what is
// committed in the file and not what a store holds in memory. A failed open, bad SQL, no row or a
// NULL all give an empty string.
std::string Query(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string result;
  // SQLite owns the text and drops it on finalize, so it is copied into the result first.
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
    if (const unsigned char* text = sqlite3_column_text(statement, 0)) result = reinterpret_cast<const char*>(text);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return result;
}

// A failed ASSERT here leaves only this helper; the calling test carries on with the failure
// recorded.
void Exec(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A store as the app wrote it before the history: the settings table alone.
void MakeStoreWithoutHistory(const fs::path& path) {
  Exec(path,
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
       "INSERT INTO settings VALUES ('BestScore_TrueFalse', 1, 900); PRAGMA user_version = 1;");
}

TEST(RoundHistoryStore, KeepsRowsInOrderAcrossARestart) {
  TempDir dir;
  {
    // The inner scope closes the store, so the rows read afterwards can only come from the file.
    SqliteSettingsStore store(dir / "settings.db");
    EXPECT_TRUE(store.Rows().empty());
    store.Append(Row("TrueFalse", 1250));
    store.Append(Row("HanoiTower", 0, "2026-03-02 00:00:01"));
    EXPECT_EQ(store.PendingWrites(), 0u) << "written before Append returned";
  }
  SqliteSettingsStore reopened(dir / "settings.db");
  const std::vector<RoundHistoryRow> rows = reopened.Rows();
  // Fatal, because the lines below index into the rows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], Row("TrueFalse", 1250));
  EXPECT_EQ(rows[1], Row("HanoiTower", 0, "2026-03-02 00:00:01"));
}

TEST(RoundHistoryStore, MigratesAStoreWithoutTheHistoryKeepingItsSettings) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  MakeStoreWithoutHistory(path);
  {
    SqliteSettingsStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("BestScore_TrueFalse"), 900);
    EXPECT_TRUE(store.Rows().empty());
    store.Append(Row("MCQ", 500));
  }
  // The maximum and the count together show a single version row holding 1. The count is checked
  // again after the second open, which must not add another.
  EXPECT_EQ(Query(path, "SELECT max(version) FROM round_history_version"), "1");
  EXPECT_EQ(Query(path, "SELECT count(*) FROM round_history_version"), "1");
  EXPECT_EQ(Query(path, "SELECT game || ' ' || score FROM round_history"), "MCQ 500");
  EXPECT_EQ(Query(path, "PRAGMA user_version"), "1") << "the settings schema is unchanged";
  SqliteSettingsStore again(path);  // a second open migrates nothing more
  EXPECT_EQ(again.Rows().size(), 1u);
  EXPECT_EQ(Query(path, "SELECT count(*) FROM round_history_version"), "1");
}

TEST(RoundHistoryStore, AHeldWriteLockQueuesTheRowUntilItIsSaved) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  { SqliteSettingsStore create(path); }
  // The tables already exist from the store opened and closed above, so the lock below holds up
  // only the new writes and not the schema setup.
  SqliteSettingsStore store(path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and keeps it
  // until the COMMIT.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.Append(Row("Billing", 350));
  store.SetInt("BestScore_Billing", 350);
  store.Append(Row("Billing", 400));
  // Two rows and one setting: both kinds of write wait in the same count.
  EXPECT_EQ(store.PendingWrites(), 3u);
  ASSERT_EQ(store.Rows().size(), 2u) << "waiting rows are read at once";
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // Writing resumes only after the other connection commits, so the test waits for it, ten seconds
  // at most.
  ASSERT_TRUE(store.WaitUntilDurable(std::chrono::seconds(10)));
  // The order shows that the queued rows were written in the order they were appended.
  EXPECT_EQ(Query(path, "SELECT group_concat(score, ',') FROM round_history"), "350,400");
  // A row that has moved from the queue to the file must not be listed from both.
  EXPECT_EQ(store.Rows().size(), 2u) << "each row once";
}

TEST(RoundHistoryStore, ARefusedRowIsLoggedAndKeptForTheRun) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  { SqliteSettingsStore create(path); }
  // The trigger is stored in the file, so it also applies to the store's own connection. It makes
  // the insert fail outright, unlike a held lock, which clears with time.
  Exec(path, "CREATE TRIGGER refuse BEFORE INSERT ON round_history BEGIN SELECT RAISE(ABORT, 'no rows'); END;");
  SqliteSettingsStore store(path);
  ::testing::internal::CaptureStderr();
  store.Append(Row("Squid", 0));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("recording a round of 'Squid' refused"), std::string::npos) << log;
  // The refused row stays readable from memory although the file has none.
  EXPECT_EQ(store.Rows().size(), 1u);
  EXPECT_EQ(store.PendingWrites(), 0u) << "a refusal is not retried forever";
  store.SetInt("after", 1);
  EXPECT_EQ(Query(path, "SELECT value FROM settings WHERE key = 'after'"), "1") << "settings still saved";
}

TEST(RoundHistoryStore, AReadOnlyFileKeepsTheRunsRowsInMemory) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  {
    SqliteSettingsStore store(path);
    store.Append(Row("TrueFalse", 10));
  }
  ::chmod(path.c_str(), 0400);
  // Root may write regardless of the mode bits, which would leave nothing to test.
  if (::access(path.c_str(), W_OK) == 0) GTEST_SKIP() << "running as root: the file stays writable";
  SqliteSettingsStore store(path);
  EXPECT_FALSE(store.IsPersistent());
  store.Append(Row("TrueFalse", 20));
  const std::vector<RoundHistoryRow> rows = store.Rows();
  // One row comes from the file and one from this run's memory, with the file's row first.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].score, 20);
}

TEST(RoundHistoryStore, ANewerHistorySchemaIsReadButNotWritten) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  {
    SqliteSettingsStore store(path);
    store.Append(Row("MCQ", 100));
  }
  // SQLite accepts a new NOT NULL column only with a default that is not NULL. The raised version
  // number is what marks the schema as newer.
  Exec(path, "ALTER TABLE round_history ADD COLUMN mood TEXT NOT NULL DEFAULT 'fine';"
             "UPDATE round_history_version SET version = 2;");
  SqliteSettingsStore store(path);
  store.Append(Row("MCQ", 200));
  // Two rows are listed but the file still holds one: the old row is read from it and the new one
  // is kept in memory.
  EXPECT_EQ(store.Rows().size(), 2u);
  EXPECT_EQ(Query(path, "SELECT count(*) FROM round_history"), "1");
  EXPECT_EQ(Query(path, "SELECT max(version) FROM round_history_version"), "2");
}

TEST(RoundHistoryStore, ARowSurvivesASigkillRightAfterAppend) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  // The parent has no store open at this point, since a SQLite connection must not be carried
  // across a fork. Each process opens its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child must end inside this block; running on would repeat the rest of the test and delete
  // the folder the parent still needs.
  if (child == 0) {
    SqliteSettingsStore store(path);
    // SIGKILL runs no destructors and flushes nothing, so the row survives only if Append had
    // handed it to the file before returning.
    store.Append(Row("NumberSequence", 580));
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Tells the intended kill from a child that crashed or reached the exit call.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  SqliteSettingsStore store(path);
  ASSERT_EQ(store.Rows().size(), 1u);
  EXPECT_EQ(store.Rows()[0], Row("NumberSequence", 580));
}

}  // namespace
}  // namespace zv
