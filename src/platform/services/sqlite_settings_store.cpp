/*
 * Serves settings and round history from a SQLite file and carries on in memory when the file
 * cannot be written. While nothing waits, a write goes straight to db_; after a failure that may
 * pass, it is kept in overlay_ and queued, and later writes queue behind it. RetryLoop() drains
 * the queues on its own thread and connection, letting go of mutex_ during file work, and drops
 * the overlay once nothing waits. Reads ask overlay_ first and then the file. mutex_ guards the
 * shared state, and once writable_ is false, nothing more is queued and changes last only for this
 * run.
 */
#include "platform/services/sqlite_settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "platform/services/log.h"
#include "platform/services/quarantine_file.h"

namespace zv {
namespace {

// The retry thread comes back by itself, so a held lock costs it only a short wait for each
// attempt.
constexpr int kRetryBusyTimeoutMs = 100;
// The pauses between attempts grow from 5 ms to 195 ms and add up to 2 seconds when all 20 find
// the file busy, not counting SQLite's own waits.
constexpr int kOpenAttempts = 20;
constexpr auto kFirstRetryDelay = std::chrono::milliseconds(10);
// The delay doubles up to this limit: 10, 20, 40, 80, 160, 320 and then 500 ms.
constexpr auto kLongestRetryDelay = std::chrono::milliseconds(500);
constexpr auto kFlushAtExit = std::chrono::seconds(2);
// SQLite names its write-ahead log, shared memory and rollback journal by adding these to the main
// file's name.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// += appends the text without a separator, so settings.db gives settings.db-wal beside it, where
// /= would name a file inside a folder.
std::filesystem::path Companion(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// Writes SQLite refuses for good: retrying them would hold up the queue forever.
bool IsPermanentWriteError(int code) {
  // The low byte is the primary code: a NOT NULL violation arrives as 1299, and 1299 & 0xff is 19,
  // SQLITE_CONSTRAINT.
  switch (code & 0xff) {
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_RANGE:
    case SQLITE_MISUSE:
      return true;
    default:
      return false;
  }
}

// The file turned out damaged while in use: writing to it again would only fail again.
bool IsDamageFoundInUse(int code) {
  return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// Creates a missing file owner-only and without following a symbolic link, so SQLite (which
// gives its -wal and -shm the mode of the main file) keeps the whole set private.
void CreatePrivateFile(const std::filesystem::path& path) {
  // O_EXCL makes the call fail on an existing file, whose content and mode stay as they are. A
  // failure is not reported here, because the SQLite open that follows meets the same obstacle.
  // SQLite takes a file of zero length for an empty database, so the schema is then created in it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

std::string Describe(const SettingWrite& write) {
  switch (write.kind) {
    case SettingWrite::Kind::Set: return "writing '" + write.key + "'";
    case SettingWrite::Kind::Delete: return "deleting '" + write.key + "'";
    case SettingWrite::Kind::DeleteAll: return "deleting every key";
  }
  return "writing";
}

}  // namespace

// The file is opened before the thread starts, so Open() can set the members without the lock. A
// store that is not writable needs no thread, as Write() and Append() queue nothing for it.
SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path) : path_(std::move(path)) {
  Open();
  if (writable_) retry_ = std::thread([this] { RetryLoop(); });
}

SqliteSettingsStore::~SqliteSettingsStore() {
  {
    // Set under the lock, so the retry thread cannot miss it between testing its condition and
    // going to sleep. The lock is released before the join, since the thread needs it to finish.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // Waits while RetryLoop() saves what is still queued, for about kFlushAtExit; the limit is
  // tested between attempts, so one under way may run past it.
  if (retry_.joinable()) retry_.join();
}

void SqliteSettingsStore::Open() {
  std::error_code ec;
  // Looks at the link itself instead of its target, so a link can be told from a real file.
  const auto status = std::filesystem::symlink_status(path_, ec);
  if (std::filesystem::is_symlink(status)) {
    // This test follows the link. A regular target can still be read, but ReadWrite refuses links,
    // so saving is ruled out from the start.
    if (std::filesystem::is_regular_file(path_, ec)) return OpenReadOnly("it is a symbolic link");
    LogError("settings: ", path_.string(),
             " is a symbolic link to no regular file; settings are kept in memory for this run");
    return;
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    LogError("settings: ", path_.string(),
             " is not a regular file; settings are kept in memory for this run");
    return;
  }
  for (const char* suffix : kCompanions) {
    const auto companion = std::filesystem::symlink_status(Companion(path_, suffix), ec);
    // A link in place of a companion also counts as not regular. Such a file must not be opened
    // for writing, because SQLite would use the companion as its own.
    if (std::filesystem::exists(companion) && !std::filesystem::is_regular_file(companion)) {
      return OpenReadOnly(std::string("its ") + suffix + " is not a regular file");
    }
  }
  if (!std::filesystem::exists(status)) CreatePrivateFile(path_);
  OpenWritable();
}

void SqliteSettingsStore::OpenWritable() {
  SqliteOpenFailure failure;
  // Instances starting together may meet SQLite's lock deadlock detection, which does not wait.
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    // Only a busy file is tried again; success and any other failure end the loop at once.
    db_ = SqliteSettingsDb::Open(path_, SqliteOpenMode::ReadWrite, failure);
    if (db_ || !failure.busy) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 10 * attempt));
  }
  // The settings could be read but not written. This connection is closed and the file opened
  // again in a mode that asks for reading only.
  if (db_ && db_->IsReadOnly()) {
    db_.reset();
    OpenReadOnly("the file is read-only");
    return;
  }
  if (db_) {
    writable_ = true;
    db_->SetBusyTimeout(kCallerBusyTimeoutMs);
    return;
  }
  // Busy, a full disk or a newer schema say nothing against the content, so the file stays where
  // it is. Only damage leads on to the salvage below.
  if (!failure.damaged) {
    OpenReadOnly(failure.message);
    return;
  }

  // Has to come before the move, because it reads the rows from path_.
  std::vector<SettingWrite> salvaged = SalvageSettings(path_);
  const std::optional<std::filesystem::path> movedTo = QuarantineFile(path_, {"-wal", "-shm"});
  if (movedTo) {
    CreatePrivateFile(path_);
    SqliteOpenFailure second;
    db_ = SqliteSettingsDb::Open(path_, SqliteOpenMode::ReadWrite, second);
    // The rebuilt file counts only when it is writable and holds all the salvaged rows; otherwise
    // the connection is dropped and the rows go to memory below.
    if (db_ && !db_->IsReadOnly() && (salvaged.empty() || db_->InsertAll(salvaged))) {
      writable_ = true;
      db_->SetBusyTimeout(kCallerBusyTimeoutMs);
      LogWarning("settings: ", path_.string(), " was damaged (", failure.message, "); kept ",
                 salvaged.size(), " readable keys in a rebuilt file, the damaged one is ",
                 movedTo->string());
      return;
    }
    db_.reset();
    failure.message += second.message.empty() ? "" : "; rebuilding failed: " + second.message;
  }
  // Nothing could be set aside or rebuilt: the salvaged keys still serve this run.
  for (SettingWrite& row : salvaged) Remember(row);
  LogError("settings: cannot use ", path_.string(), " (", failure.message, "); kept ", salvaged.size(),
           " readable keys in memory, settings cannot be saved in this run");
}

// Immutable comes second because it sees the main file only, while ReadOnly also sees changes
// still in the WAL. Neither outcome sets writable_, so changes stay in memory; if both modes fail,
// db_ is null and reads find only the overlay.
void SqliteSettingsStore::OpenReadOnly(const std::string& why) {
  SqliteOpenFailure failure;
  for (SqliteOpenMode mode : {SqliteOpenMode::ReadOnly, SqliteOpenMode::Immutable}) {
    db_ = SqliteSettingsDb::Open(path_, mode, failure);
    if (db_) break;
  }
  if (!db_) {
    LogError("settings: cannot use ", path_.string(), " (", why, "; ", failure.message,
             "); settings are kept in memory for this run");
    return;
  }
  // newerVersion is also set by a read-only open that succeeds, and then it explains the state
  // better than the caller's reason.
  const std::string reason =
      failure.newerVersion ? "it was written by a newer version of the app and is left unchanged" : why;
  LogWarning("settings: ", path_.string(), " is read, but settings cannot be saved (", reason,
             "); this run's changes are kept in memory");
}

bool SqliteSettingsStore::IsPersistent() const {
  std::lock_guard lock(mutex_);
  return writable_;
}

std::size_t SqliteSettingsStore::PendingWrites() const {
  std::lock_guard lock(mutex_);
  return PendingCount();
}

void SqliteSettingsStore::Append(const RoundHistoryRow& row) {
  std::lock_guard lock(mutex_);
  // unsavedRows_ holds rounds that last for this run only, pendingRows_ those the retry thread is
  // still to save.
  if (!writable_) {
    unsavedRows_.push_back(row);
    return;
  }
  if (db_->HistoryNewer()) {
    if (unsavedRows_.empty())
      LogWarning("settings: the round history was written by a newer version of the app; this run's rounds are "
                 "kept in memory");
    unsavedRows_.push_back(row);
    return;
  }
  // While anything waits, the row is not tried here but joins the queue, so it cannot overtake
  // rounds recorded earlier.
  if (!HasPending() && db_->AppendHistory(row)) return;
  const int code = db_->LastErrorCode();
  // Without a history statement AppendHistory() returns false before it reaches SQLite, so the
  // code would say nothing about this row. It then goes to the queue, and the retry thread opens a
  // connection that tries the migration again.
  if (db_->HistoryWritable() && IsDamageFoundInUse(code)) {
    unsavedRows_.push_back(row);
    return StopSaving({SettingWrite::Kind::Set, "round history", {}});
  }
  if (db_->HistoryWritable() && IsPermanentWriteError(code)) {
    LogError("settings: recording a round of '", row.game, "' refused: ", db_->LastError());
    unsavedRows_.push_back(row);
    return;
  }
  // One warning covers the whole backlog; the flag is cleared when the queue has emptied.
  if (!reportedQueue_) {
    LogWarning("settings: recording a round of '", row.game, "' failed (", db_->LastError(),
               "); kept in memory and retried in the background until it is saved");
    reportedQueue_ = true;
  }
  pendingRows_.push_back(row);
  changed_.notify_all();
}

std::vector<RoundHistoryRow> SqliteSettingsStore::Rows() const {
  std::lock_guard lock(mutex_);
  // Saved rounds come first, followed by those kept only for this run and those still waiting.
  // Without a connection only the last two are left.
  std::vector<RoundHistoryRow> rows = db_ ? db_->ReadHistory() : std::vector<RoundHistoryRow>{};
  rows.insert(rows.end(), unsavedRows_.begin(), unsavedRows_.end());
  rows.insert(rows.end(), pendingRows_.begin(), pendingRows_.end());
  return rows;
}

bool SqliteSettingsStore::WaitUntilDurable(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  // The wait gives up the mutex, so the retry thread can go on saving. StopSaving() also empties
  // the queues and wakes this call, which is why writable_ is tested: an empty queue then does not
  // mean that the changes were saved.
  return changed_.wait_for(lock, limit, [this] { return !HasPending(); }) && writable_;
}

// An empty entry marks a deleted key and hides the value in the file. After DeleteAll,
// overlayCleared_ hides the whole file: with a=1 stored, DeleteAll and then b=2 leave only b, and
// reading a finds nothing.
void SqliteSettingsStore::Remember(const SettingWrite& write) {
  switch (write.kind) {
    case SettingWrite::Kind::Set: overlay_.insert_or_assign(write.key, write.value); break;
    case SettingWrite::Kind::Delete: overlay_.insert_or_assign(write.key, std::nullopt); break;
    case SettingWrite::Kind::DeleteAll:
      overlay_.clear();
      overlayCleared_ = true;
      break;
  }
}

void SqliteSettingsStore::Queue(const SettingWrite& write) {
  // Keys already waiting would be erased by the deletion anyway, so they are dropped. Keys written
  // later are queued anew and saved after it.
  if (write.kind == SettingWrite::Kind::DeleteAll) {
    pendingKeys_.clear();
    pendingVersions_.clear();
    clearPending_ = true;
    ++clearVersion_;
    return;
  }
  // The queue holds the key and a count of its writes, not the value, which RetryLoop() takes from
  // the overlay. A key written three times while waiting is queued once with version 3, so only
  // its latest value needs saving.
  const auto [entry, added] = pendingVersions_.try_emplace(write.key, 0);
  ++entry->second;
  if (added) pendingKeys_.push_back(write.key);
}

void SqliteSettingsStore::Write(SettingWrite write) {
  std::lock_guard lock(mutex_);
  if (!writable_) return Remember(write);
  // A direct write is allowed only when nothing waits; otherwise the retry thread could later put
  // an older value over this one.
  if (!HasPending()) {
    if (db_->Apply(write)) return;
    const int code = db_->LastErrorCode();
    if (IsDamageFoundInUse(code)) return StopSaving(write);
    // The refused write is dropped and not remembered, so reads still give the value in the file.
    if (IsPermanentWriteError(code)) {
      LogError("settings: ", Describe(write), " refused: ", db_->LastError());
      return;
    }
    if (!reportedQueue_) {
      LogWarning("settings: ", Describe(write), " failed (", db_->LastError(),
                 "); kept in memory and retried in the background until it is saved");
      reportedQueue_ = true;
    }
  }
  // Both are needed: the overlay lets reads see the change at once and later supplies the value,
  // and the queue makes sure it is saved.
  Remember(write);
  Queue(write);
  changed_.notify_all();
}

// Expects mutex_ to be held. The queues are emptied, but the waiting values stay in overlay_ and
// the rounds move to unsavedRows_, so nothing disappears from reads. db_ stays open, so keys that
// can still be read are served from the file.
void SqliteSettingsStore::StopSaving(const SettingWrite& failed) {
  LogError("settings: ", Describe(failed), " found ", path_.string(),
           " damaged; settings cannot be saved in this run (this run's changes are kept in memory), "
           "and its readable keys are salvaged at the next start");
  writable_ = false;
  pendingKeys_.clear();
  pendingVersions_.clear();
  clearPending_ = false;
  unsavedRows_.insert(unsavedRows_.end(), pendingRows_.begin(), pendingRows_.end());
  pendingRows_.clear();
  // "round history" is a label for the log that stands for a round, so it must not become a
  // setting in the overlay.
  if (failed.key != "round history") Remember(failed);
  changed_.notify_all();
}

void SqliteSettingsStore::RetryLoop() {
  // Used by this thread alone and therefore without mutex_, so callers are not held up while it
  // waits for the file. It is opened at the first save and then kept.
  std::unique_ptr<SqliteSettingsDb> db;  // this thread's own connection
  auto delay = kFirstRetryDelay;
  std::optional<std::chrono::steady_clock::time_point> giveUpAt;
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || HasPending(); });
    // The wait ended with nothing queued, which means that the store is closing.
    if (!HasPending()) return;
    // The limit is fixed once, when the closing is first seen; setting it again on each round
    // would keep moving it away.
    if (stopping_ && !giveUpAt) giveUpAt = std::chrono::steady_clock::now() + kFlushAtExit;
    if (giveUpAt && std::chrono::steady_clock::now() >= *giveUpAt) {
      LogError("settings: ", PendingCount(),
               " changed keys and rounds could not be saved before the app closed");
      return;
    }
    // Only rounds are left. They come after the deletion and the keys, and one is saved per turn,
    // so a setting written meanwhile goes ahead of the next round.
    if (!clearPending_ && pendingKeys_.empty()) {
      SaveOldestRow(lock, db, delay);
      if (!writable_) return;
      continue;
    }
    // The next save: a waiting DeleteAll first, then the oldest waiting key with its latest value.
    const bool clearing = clearPending_;
    SettingWrite next{SettingWrite::Kind::DeleteAll, {}, {}};
    std::uint64_t version = clearVersion_;
    if (!clearing) {
      next.key = pendingKeys_.front();
      version = pendingVersions_.find(next.key)->second;
      // The value is looked up only now, so several changes to a key end in one save. A key marked
      // as deleted, or without an entry, is deleted from the file.
      const std::optional<SettingValue>* value = InMemory(next.key);
      next.kind = value && *value ? SettingWrite::Kind::Set : SettingWrite::Kind::Delete;
      if (next.kind == SettingWrite::Kind::Set) next.value = **value;
    }
    // From here until the lock is taken again only copies and the thread's own connection are
    // used, as callers may change the queues and the overlay.
    lock.unlock();
    if (!db) {
      SqliteOpenFailure failure;
      db = SqliteSettingsDb::Open(path_, SqliteOpenMode::ReadWrite, failure);
      if (db) db->SetBusyTimeout(kRetryBusyTimeoutMs);
    }
    const bool saved = db && !db->IsReadOnly() && db->Apply(next);
    // If no connection could be opened, neither this nor damaged is set, so the save counts as one
    // that may still pass and is tried again.
    const bool refused = db && !saved && IsPermanentWriteError(db->LastErrorCode());
    const bool damaged = db && !saved && IsDamageFoundInUse(db->LastErrorCode());
    lock.lock();
    if (damaged) {
      StopSaving(next);
      return;
    }
    if (!saved && !refused) {
      // A new write or the closing of the store also ends this pause, so the next attempt may come
      // before the delay is over.
      changed_.wait_for(lock, delay);
      delay = std::min(delay * 2, kLongestRetryDelay);
      continue;
    }
    // A refused write leaves the queue like a saved one, so it cannot block those behind it.
    if (refused) LogError("settings: ", Describe(next), " refused: ", db->LastError());
    delay = kFirstRetryDelay;
    // Done unless a newer write of the same thing came in meanwhile (then it is saved again).
    if (clearing) {
      if (clearPending_ && clearVersion_ == version) clearPending_ = false;
    } else if (!pendingKeys_.empty() && pendingKeys_.front() == next.key &&
               pendingVersions_.find(next.key)->second == version) {
      pendingKeys_.pop_front();
      pendingVersions_.erase(next.key);
    }
    // The accepted changes are in the file now, so reads can go back to it. The overlay must stay
    // until this point, because db_ would still give old values for the keys that wait.
    if (!HasPending()) {
      overlay_.clear();
      overlayCleared_ = false;
      reportedQueue_ = false;
      LogInfo("settings: the changes kept in memory are saved");
      changed_.notify_all();
    }
  }
}

// Called and left with the lock held, but gives it up during the file work. The row is copied
// first, because other threads may change pendingRows_ meanwhile.
void SqliteSettingsStore::SaveOldestRow(std::unique_lock<std::mutex>& lock,
                                        std::unique_ptr<SqliteSettingsDb>& db,
                                        std::chrono::milliseconds& delay) {
  const RoundHistoryRow row = pendingRows_.front();
  lock.unlock();
  // A connection that could not migrate the history (busy at its open) is opened again.
  if (db && !db->HistoryWritable()) db.reset();
  if (!db) {
    SqliteOpenFailure failure;
    db = SqliteSettingsDb::Open(path_, SqliteOpenMode::ReadWrite, failure);
    if (db) db->SetBusyTimeout(kRetryBusyTimeoutMs);
  }
  const bool saved = db && !db->IsReadOnly() && db->AppendHistory(row);
  const int code = db ? db->LastErrorCode() : SQLITE_OK;
  // Without HistoryWritable() the row never reached SQLite, and the code may belong to an earlier
  // call. The row then stays queued and the next turn opens a new connection.
  const bool refused = db && !saved && db->HistoryWritable() && IsPermanentWriteError(code);
  const bool damaged = db && !saved && db->HistoryWritable() && IsDamageFoundInUse(code);
  lock.lock();
  // A caller may have run StopSaving() while the lock was free. It has moved the waiting rows to
  // unsavedRows_, so there is nothing left here to remove.
  if (!writable_) return;
  // The row is still at the front of pendingRows_, so StopSaving() keeps it with the others.
  if (damaged) return StopSaving({SettingWrite::Kind::Set, "round history", {}});
  if (!saved && !refused) {
    changed_.wait_for(lock, delay);
    delay = std::min(delay * 2, kLongestRetryDelay);
    return;
  }
  if (refused) {
    LogError("settings: recording a round of '", row.game, "' refused: ", db->LastError());
    unsavedRows_.push_back(row);
  }
  delay = kFirstRetryDelay;
  // Append() adds at the back only, so the front is still the row copied above.
  if (!pendingRows_.empty()) pendingRows_.pop_front();
  if (!HasPending()) {
    overlay_.clear();
    overlayCleared_ = false;
    reportedQueue_ = false;
    LogInfo("settings: the changes kept in memory are saved");
    changed_.notify_all();
  }
}

// Has three answers: null means that the overlay knows nothing of the key, an empty optional that
// it was deleted, and a value that it was changed. The pointer is good only while mutex_ is held
// and the overlay is unchanged.
const std::optional<SettingValue>* SqliteSettingsStore::InMemory(std::string_view key) const {
  const auto it = overlay_.find(key);
  return it == overlay_.end() ? nullptr : &it->second;
}

template <class T>
std::optional<T> SqliteSettingsStore::Read(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // An entry in the overlay settles the matter even when its type differs: after a string was set,
  // GetInt() gives its default and not an older int from the file.
  if (const std::optional<SettingValue>* value = InMemory(key)) {
    const T* typed = *value ? std::get_if<T>(&**value) : nullptr;
    return typed ? std::optional<T>(*typed) : std::nullopt;
  }
  if (overlayCleared_ || !db_) return std::nullopt;
  if constexpr (std::is_same_v<T, int>) {
    const auto value = db_->ReadInt(key);
    // The file can hold 64-bit integers. A stored 3000000000 lies above 2147483647 and is treated
    // as missing instead of being cut to another number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(*value);
  } else if constexpr (std::is_same_v<T, float>) {
    const auto value = db_->ReadFloat(key);
    return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
  } else {
    return db_->ReadString(key);
  }
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return Read<int>(key).value_or(defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  // The key is copied, because the write may wait in the queue long after the caller's text is
  // gone.
  Write({SettingWrite::Kind::Set, std::string(key), value});
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return Read<float>(key).value_or(defaultValue);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
  Write({SettingWrite::Kind::Set, std::string(key), value});
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<std::string> value = Read<std::string>(key);
  return value ? std::move(*value) : std::string(defaultValue);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  Write({SettingWrite::Kind::Set, std::string(key), std::string(value)});
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // An entry marked as deleted answers false here, although the file may still hold the key.
  if (const std::optional<SettingValue>* value = InMemory(key)) return value->has_value();
  return !overlayCleared_ && db_ && db_->Has(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  Write({SettingWrite::Kind::Delete, std::string(key), {}});
}

void SqliteSettingsStore::DeleteAll() { Write({SettingWrite::Kind::DeleteAll, {}, {}}); }

}  // namespace zv
