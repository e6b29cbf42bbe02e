// The SQLite settings store under hostile conditions: rows of another version, damage, a newer
// schema, read-only files and folders, a held write lock, a full disk, concurrent first starts,
// files that are no database at all, and a writer killed mid-write.
#include <fcntl.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/services/sqlite_settings_store.h"
#include "service_test_support.h"
#include "support/settings_kill_rounds.h"

namespace zv {
namespace {

using servicetest::ReadFile;
using servicetest::TempDir;
using servicetest::WriteFile;
namespace fs = std::filesystem;

// Runs raw SQL over a connection of its own, so a test can put rows and schema changes into the
// file that the store's setters would not write. A failed ASSERT returns only from this helper;
// the calling test goes on, marked as failed.
void Exec(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A store written by this version, then closed.
void MakeStore(const fs::path& path, int keys = 3) {
  SqliteSettingsStore store(path);
  // With the default count, key0 to key2 hold 0 to 2. Later tests count on key2 being 2 and on
  // PauseSoundSetting being the string "False".
  for (int i = 0; i < keys; ++i) store.SetInt("key" + std::to_string(i), i);
  store.SetString("PauseSoundSetting", "False");
}

// Lists the databases the store moved away as damaged, told by ".corrupt-" in the name. Their -wal
// and -shm companions are left out, so one moved database counts once whatever lies beside it.
std::vector<fs::path> SetAside(const TempDir& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.find(".corrupt-") != std::string::npos && !companion) found.push_back(entry.path());
  }
  return found;
}

// Runs `body` in a child process without root's right to write anything (as "nobody" when the
// tests run as root), so file modes bind; fails the test when the body failed.
void RunUnprivileged(const std::function<void()>& body) {
  // Empties the stdio buffers before the fork; otherwise the child would inherit unwritten output
  // and print it a second time.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The order matters: groups and group id go first, because after setuid the process no longer
    // has the right to change them. Exit code 2 tells a failed drop of rights from a failed body,
    // which gives 1.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    body();
    // _exit does not flush stdio, so the child's failure messages have to be pushed out here.
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so this must hold before WEXITSTATUS means
  // anything.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (see above)";
}

// A writable private folder for the unprivileged child: TempDir is made by root with mode 0700.
void OpenFolderToAll(const TempDir& dir) { ::chmod(dir.Path().c_str(), 0777); }

// ---- Rows written by another version -----------------------------------------------------

TEST(SqliteSettingsRows, EachTypeCheckHoldsOnItsOwn) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  // In the rows below the second column is the type label: 1 for int, 2 for float, 3 for string.
  // The 9 in the last row matches none of them.
  MakeStore(path);
  // Label and value agree on nothing but one of them at a time:
  //   labelInt: label says int, the value is text   -> only the value's type check refuses it;
  //   valueInt: the value is an integer, label says string -> only the label check refuses it.
  Exec(path,
       "INSERT INTO settings VALUES ('labelInt', 1, '7');"
       "INSERT INTO settings VALUES ('valueInt', 3, 7);"
       "INSERT INTO settings VALUES ('labelFloat', 2, 'x');"
       "INSERT INTO settings VALUES ('valueFloat', 1, 2.5);"
       "INSERT INTO settings VALUES ('labelString', 3, x'41');"
       "INSERT INTO settings VALUES ('unknownLabel', 9, 'text');");
  SqliteSettingsStore store(path);
  EXPECT_EQ(store.GetInt("labelInt", -1), -1);
  EXPECT_EQ(store.GetString("labelInt", "d"), "d");
  EXPECT_EQ(store.GetInt("valueInt", -1), -1);
  EXPECT_EQ(store.GetString("valueInt", "d"), "d");
  // labelFloat has the float label but holds text. valueFloat holds 2.5 under the int label, so it
  // must fail as a float by its label and, two lines on, as an int by its value.
  EXPECT_EQ(store.GetFloat("labelFloat", -1.0f), -1.0f);
  EXPECT_EQ(store.GetFloat("valueFloat", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt("valueFloat", -1), -1);
  // x'41' is the single byte of the letter A. The string label fits, yet the value is stored as a
  // blob, and that alone must give the default.
  EXPECT_EQ(store.GetString("labelString", "d"), "d") << "a blob is not text";
  EXPECT_EQ(store.GetString("unknownLabel", "d"), "d");
  // HasKey asks only whether the row exists, so a row that GetString has just refused still counts
  // as a key.
  EXPECT_TRUE(store.HasKey("unknownLabel"));
  EXPECT_EQ(store.GetInt("key2"), 2) << "well-formed rows still read";
  EXPECT_TRUE(SetAside(dir).empty()) << "rows of another version are no damage";
}

// ---- Damage, salvage and files of other versions ---------------------------------------------

TEST(SqliteSettingsFiles, ADamagedPageKeepsEveryReadableRow) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  {
    SqliteSettingsStore store(path);
    store.SetString("PauseSoundSetting", "False");
    store.SetInt("ShowReviewGameLaunch", 12);
  }
  // Adds 3020 rows, row0 to row3019, each with a 60-character value, so the table covers many
  // pages. The TRUNCATE checkpoint then moves everything from the WAL into settings.db; without it
  // the bytes read next could be incomplete, and good pages in the WAL could hide the damage.
  Exec(path,
       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3019) "
       "INSERT INTO settings SELECT 'row' || i, 3, printf('%.60c', 'v') FROM n;"
       "PRAGMA wal_checkpoint(TRUNCATE);");
  std::string bytes = ReadFile(path);
  // The file must reach well past the overwritten range, which is offsets 81920 to 86015: the 21st
  // page of 4096 bytes.
  ASSERT_GT(bytes.size(), 40u * 4096);
  // One leaf page in the middle of the table's rows.
  std::fill(bytes.begin() + 20 * 4096, bytes.begin() + 21 * 4096, '\x5a');
  WriteFile(path, bytes);

  ::testing::internal::CaptureStderr();
  {
    SqliteSettingsStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetString("PauseSoundSetting"), "False");
    EXPECT_EQ(store.GetInt("ShowReviewGameLaunch"), 12);
    int kept = 0;
    for (int i = 0; i < 3020; ++i) kept += store.HasKey("row" + std::to_string(i));
    // Each row takes more than 60 bytes, so a 4096-byte page holds fewer than 70 of them, and 2800
    // of 3020 leaves ample room. The strict upper bound below shows that the damage really did hit
    // some rows.
    EXPECT_GT(kept, 2800) << "only the rows of the damaged page may be lost";
    EXPECT_LT(kept, 3020);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("readable keys in a rebuilt file"), std::string::npos) << log;
  ASSERT_EQ(SetAside(dir).size(), 1u);
  EXPECT_EQ(ReadFile(SetAside(dir)[0]), bytes) << "the damaged file is kept as it was";
  // A second open reads the rebuilt file from disk, so values that were rescued only into memory
  // would be missing here.
  SqliteSettingsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("ShowReviewGameLaunch"), 12) << "the salvage is durable";
}

TEST(SqliteSettingsFiles, ANewerVersionIsReadNeverChanged) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  MakeStore(path);
  // Two signs of a later schema at once: another column and user_version 2. The column alone is
  // accepted, as AnExtraColumnIsTolerated shows, so it is the version number that makes this store
  // read-only.
  Exec(path, "ALTER TABLE settings ADD COLUMN updated INTEGER; PRAGMA user_version = 2;");
  // Taken while no connection is open. SQLite folds the WAL into the main file when the last
  // connection closes, so this is the whole database.
  const std::string before = ReadFile(path);
  ::testing::internal::CaptureStderr();
  {
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("key1"), 1);
    store.SetInt("key1", 100);
    store.SetInt("fresh", 5);
    EXPECT_EQ(store.GetInt("key1"), 100) << "the run's writes show on top";
    EXPECT_EQ(store.GetInt("fresh"), 5);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("newer version"), std::string::npos) << log;
  EXPECT_EQ(ReadFile(path), before) << "never downgraded or rewritten";
  EXPECT_TRUE(SetAside(dir).empty());
}

TEST(SqliteSettingsFiles, AnExtraColumnIsTolerated) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  MakeStore(path);
  Exec(path, "ALTER TABLE settings ADD COLUMN note TEXT;");
  SqliteSettingsStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("key2"), 2);
  // The table now has four columns. An INSERT of three values without a column list would be an
  // error in SQLite, so a write has to cope with the extra one.
  store.SetInt("key2", 20);
  EXPECT_EQ(store.GetInt("key2"), 20);
  EXPECT_TRUE(SetAside(dir).empty());
}

TEST(SqliteSettingsFiles, AWalThatIsAFolderIsNoDamage) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  MakeStore(path);
  // Moves all content into the main file first, so removing the WAL loses nothing. The folder that
  // then takes its name cannot be opened as a log, while the database itself is still whole.
  Exec(path, "PRAGMA wal_checkpoint(TRUNCATE);");
  // Closing the last connection normally deletes the WAL already; remove then returns false and
  // does not throw.
  fs::remove(dir / "settings.db-wal");
  fs::create_directory(dir / "settings.db-wal");
  SqliteSettingsStore store(path);
  EXPECT_EQ(store.GetString("PauseSoundSetting"), "False");
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("key0", 9);
  EXPECT_EQ(store.GetInt("key0"), 9);
  EXPECT_TRUE(SetAside(dir).empty());
  // The store must not clear the obstacle out of its way either.
  EXPECT_TRUE(fs::is_directory(dir / "settings.db-wal"));
}

TEST(SqliteSettingsFiles, AReadOnlyFileIsReadAndWritesStayInMemory) {
  TempDir dir;
  // SQLite may need to create -wal and -shm files beside the database. With the folder open to
  // all, the file's own mode 0444 is the only thing that stops a write.
  OpenFolderToAll(dir);
  const fs::path path = dir / "settings.db";
  MakeStore(path);
  ::chmod(path.c_str(), 0444);
  // Capture starts and ends inside the child, because the store's message goes to that process's
  // stderr and the parent could not collect it.
  RunUnprivileged([&] {
    ::testing::internal::CaptureStderr();
    {
      SqliteSettingsStore store(path);
      EXPECT_FALSE(store.IsPersistent());
      EXPECT_EQ(store.GetString("PauseSoundSetting"), "False");
      store.SetString("PauseSoundSetting", "True");
      store.SetInt("ShowReviewGameLaunch", 3);
      EXPECT_EQ(store.GetString("PauseSoundSetting"), "True");
      EXPECT_EQ(store.GetInt("ShowReviewGameLaunch"), 3);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot be saved"), std::string::npos) << log;
  });
  // The child's "True" lived only in the memory of that process, so this open shows what the file
  // itself holds.
  SqliteSettingsStore after(path);
  EXPECT_EQ(after.GetString("PauseSoundSetting"), "False") << "the file is left as it was";
}

TEST(SqliteSettingsFiles, AReadOnlyFolderIsRead) {
  TempDir dir;
  // A subfolder, so that its mode can be set to 0555 by itself: the child can enter and list it,
  // but no -wal, -shm or journal file can be created in it.
  const fs::path folder = dir / "data";
  fs::create_directory(folder);
  MakeStore(folder / "settings.db");
  ::chmod((folder / "settings.db").c_str(), 0644);  // readable by the unprivileged child
  ::chmod(dir.Path().c_str(), 0755);
  ::chmod(folder.c_str(), 0555);
  // The folder gets its write permission back after this call; without that, a run that is not
  // root could not delete settings.db from it.
  RunUnprivileged([&] {
    SqliteSettingsStore store(folder / "settings.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetString("PauseSoundSetting"), "False") << "what is stored is read, not defaults";
    EXPECT_EQ(store.GetInt("key2"), 2);
    store.SetInt("key2", 7);
    EXPECT_EQ(store.GetInt("key2"), 7);
  });
  ::chmod(folder.c_str(), 0700);
}

// ---- Files that are no database ---------------------------------------------------------------

TEST(SqliteSettingsFiles, HostileFilesAreRefusedAndTheStoreRuns) {
  struct Case {
    const char* name;
    // Puts the hostile thing at the path before the store opens it.
    std::function<void(const fs::path&)> make;
    bool setAside;  // damage: moved aside and rebuilt
  };
  // Only the text file counts as damage. The first four are no regular files of this folder and
  // must be left alone without hanging: a plain read-only open of a FIFO blocks until a writer
  // comes, and /dev/zero has no end. The fifth is a real database with odd content.
  const Case cases[] = {
      {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, false},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, false},
      {"link out of the folder", [](const fs::path& p) { fs::create_symlink("/etc/hostname", p); }, false},
      {"invalid UTF-8 and a huge value",
       [](const fs::path& p) {
         // CAST takes the bytes as text without checking them, so x'fffe' becomes a key and x'c3'
         // a value that are not valid UTF-8. zeroblob adds a value of 20,000,000 bytes.
         MakeStore(p);
         Exec(p, "INSERT INTO settings VALUES (CAST(x'fffe' AS TEXT), 3, CAST(x'c3' AS TEXT)); INSERT INTO settings VALUES ('huge', 3, "
                 "CAST(zeroblob(20000000) AS TEXT));");
       },
       false},
      {"text", [](const fs::path& p) { WriteFile(p, std::string(5000, '{')); }, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path path = dir / "settings.db";
    c.make(path);
    ::testing::internal::CaptureStderr();
    {
      SqliteSettingsStore store(path);
      // Set and get must work whether or not the value can reach a file, so persistence is not
      // asked about here.
      store.SetInt("ShowReviewGameLaunch", 1);
      EXPECT_EQ(store.GetInt("ShowReviewGameLaunch"), 1) << c.name;
      (void)store.GetString("huge");
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(SetAside(dir).size(), c.setAside ? 1u : 0u) << c.name;
    // One line says what became of the file; readable rows of odd bytes need none.
    const bool quiet = std::string(c.name) == "invalid UTF-8 and a huge value";
    // Counting line ends counts messages, so a warning printed twice fails just as a missing one
    // does.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), quiet ? 0 : 1) << c.name << ": " << log;
  }
  // One case linked the settings path to this file. Had the store followed the link and written
  // there, the key's name would show up in it.
  EXPECT_EQ(ReadFile("/etc/hostname").find("ShowReviewGameLaunch"), std::string::npos);
}

TEST(SqliteSettingsFiles, NewFilesAreTheOwnersOnly) {
  TempDir dir;
  MakeStore(dir / "settings.db");
  for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
    struct stat info {};
    // SQLite deletes the -wal and -shm files when the last connection closes, so a missing one is
    // passed over, not failed.
    if (::stat((dir / name).c_str(), &info) != 0) continue;
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner and nothing
    // to group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
}

// ---- Another process holding the lock; a full disk; starting together ------------------------

TEST(SqliteSettingsConcurrency, AHeldWriteLockNeverHoldsTheCaller) {
  TempDir dir;
  const fs::path path = dir / "settings.db";
  MakeStore(path);
  SqliteSettingsStore store(path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without a write, and keeps it until the COMMIT
  // below. In WAL mode others can still read meanwhile, but a second writer is turned away as
  // busy.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  // The slowest single call is kept, since an average over seven would hide one long stall.
  std::chrono::nanoseconds longest{0};
  for (int i = 0; i < 7; ++i) {
    const auto start = std::chrono::steady_clock::now();
    store.SetInt("startup" + std::to_string(i), i);
    longest = std::max(longest, std::chrono::steady_clock::now() - start);
  }
  EXPECT_EQ(store.PendingWrites(), 7u) << "the writes wait in memory, in order";
  EXPECT_EQ(store.GetInt("startup6"), 6);
  for (int frame = 0; frame < 1000; ++frame) store.SetInt("startup0", frame);
  EXPECT_EQ(store.PendingWrites(), 7u) << "a key written every frame waits once, with its latest value";
  // The lock is still held, so this delete cannot have reached the file; HasKey has to take it
  // from the waiting writes.
  store.DeleteKey("startup5");
  EXPECT_FALSE(store.HasKey("startup5"));
  // Far below the old 2 s per write; the real figure is a few ms at most.
  EXPECT_LT(longest, std::chrono::milliseconds(200));

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // The lock has to be released before this wait: as long as the other connection holds it, the
  // waiting writes cannot be saved and the call would run into its limit.
  ASSERT_TRUE(store.WaitUntilDurable(std::chrono::seconds(10)));
  // A second store, opened while the first is still alive, so it sees only what has reached the
  // file.
  SqliteSettingsStore reader(path);
  // 999 is the last of the 1000 frame values. startup5 was deleted while its write was still
  // waiting, so the loop below expects the default -1 for it.
  EXPECT_EQ(reader.GetInt("startup0", -1), 999);
  for (int i = 1; i < 7; ++i) EXPECT_EQ(reader.GetInt("startup" + std::to_string(i), -1), i == 5 ? -1 : i);
}

// Gives each test a small tmpfs of its own that can really be filled up. Where mounting is refused
// the test is skipped, and since gtest runs TearDown even then, mounted_ records whether there is
// anything to unmount.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    mount_ = dir_ / "small";
    fs::create_directory(mount_);
    if (::mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=512k") != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    }
    mounted_ = true;
  }
  void TearDown() override {
    // MNT_DETACH takes the mount away even if a file on it is still open, where a plain unmount
    // would report busy. This runs before dir_ is destroyed, so the folder is an ordinary one
    // again by then.
    if (mounted_) ::umount2(mount_.c_str(), MNT_DETACH);
  }
  // Fills the file system to the last byte.
  void Fill() {
    const int fd = ::open((mount_ / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string chunk(4096, 'f');
    // Chunks of 4096 bytes go in until write reports an error; the single bytes after that use up
    // whatever is too small for a whole chunk.
    while (::write(fd, chunk.data(), chunk.size()) > 0) {}
    while (::write(fd, chunk.data(), 1) > 0) {}
    ::close(fd);
  }

  TempDir dir_;
  fs::path mount_;
  bool mounted_ = false;
};

TEST_F(FullDisk, WritesWaitInMemoryAndAreSavedWhenSpaceReturns) {
  const fs::path path = mount_ / "settings.db";
  // Made while there is still room, so there is stored data whose survival can be checked once the
  // disk is full.
  MakeStore(path);
  {
    SqliteSettingsStore store(path);
    Fill();
    // Twenty values of 8000 bytes come to 160,000 bytes, less than a third of the 512 KiB, so they
    // fit again once the filler is gone.
    for (int i = 0; i < 20; ++i) store.SetString("big" + std::to_string(i), std::string(8000, 'b'));
    EXPECT_GT(store.PendingWrites(), 0u) << "the disk is full";
    EXPECT_EQ(store.GetString("big19").size(), 8000u);
    EXPECT_EQ(store.GetInt("key2"), 2) << "nothing stored is lost";
    // Fill has closed its descriptor, so removing the file frees the space at once. No further Set
    // call follows; the waiting writes must be saved without one.
    fs::remove(mount_ / "filler");
    ASSERT_TRUE(store.WaitUntilDurable(std::chrono::seconds(15)));
  }
  SqliteSettingsStore reopened(path);
  EXPECT_EQ(reopened.GetString("big19").size(), 8000u);
  EXPECT_EQ(reopened.GetString("PauseSoundSetting"), "False");
  EXPECT_TRUE(SetAside(dir_).empty());
}

TEST(SqliteSettingsConcurrency, InstancesStartingTogetherOnANewFolderAllPersist) {
  // Each round starts on a new folder, since a race between first starts need not show in a single
  // try.
  for (int round = 0; round < 8; ++round) {
    TempDir dir;
    const fs::path path = dir / "settings.db";
    // A pipe serves as the starting gate. Each child blocks in read until no write end is open any
    // more, which is why the child closes its own copy of gate[1]: if it kept that, its read would
    // never reach end of file.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 4; ++i) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(gate[1]);
        char byte;
        (void)::read(gate[0], &byte, 1);  // all start when the gate closes
        SqliteSettingsStore store(path);
        // The exit code is the child's verdict. _exit skips the store's destructor, so only what
        // WaitUntilDurable confirmed can be relied on afterwards.
        store.SetInt("instance" + std::to_string(i), i);
        ::_exit(store.IsPersistent() && store.WaitUntilDurable(std::chrono::seconds(10)) ? 0 : 1);
      }
      children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << " status " << status;
    }
    // Opened after all four children have ended, so the values must come from the file. The
    // default -1 differs from every i, so a lost key cannot pass as a stored one.
    SqliteSettingsStore store(path);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(store.GetInt("instance" + std::to_string(i), -1), i) << "round " << round;
    EXPECT_TRUE(SetAside(dir).empty());
  }
}

TEST(SqliteSettingsConcurrency, AWriterKilledMidWriteLosesNoAcknowledgedKey) {
  TempDir dir;
  const testsupport::KillRoundsResult result = testsupport::RunKillRounds(dir / "settings.db", 25, 15);
  EXPECT_EQ(result.rounds, 25);
  // Without any acknowledged key, lost would be 0 whatever the store did, so this keeps the next
  // check from passing on nothing.
  EXPECT_GT(result.acknowledged, 0);
  EXPECT_EQ(result.lost, 0);
  EXPECT_TRUE(SetAside(dir).empty());
}

}  // namespace
}  // namespace zv
