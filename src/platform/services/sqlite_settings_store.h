// SqliteSettingsStore: the app's ISettingsStore, one SQLite file in WAL mode with
// synchronous=FULL. A write normally reaches the disk before the call returns (a process killed
// right after loses nothing), and never holds the caller for more than a few milliseconds:
//   - when the file is busy (another process holds the write lock), the disk is full or I/O
//     fails, the write is kept in memory (reads see it at once) and a background thread saves
//     the waiting keys in order, each with its latest value, until they are durable; later
//     writes wait behind them;
//   - when the file cannot be written for the whole run (read-only file or folder, a schema of a
//     newer version, a -wal that is not a file), what is stored is read and the run's writes
//     stay in memory on top of it; one log line says that settings cannot be saved. A file that
//     proves damaged while in use is treated so for the rest of the run (and salvaged at the
//     next start).
// Opening: a file that is damaged or holds a foreign schema has its readable rows salvaged into a
// rebuilt file and is renamed to `<name>.corrupt-<timestamp>` (with its -wal/-shm), logging how
// many keys were kept. A new file is created 0600, never through a symbolic link. If no database
// can be used at all the store keeps values in memory for this run and logs that.
// The round history (IRoundHistory) lives in the same file and follows the same rules: a row is
// durable when Append returns, or waits in memory behind the waiting keys and is saved by the
// same background thread; a store that cannot save keeps the run's rows in memory.
// Thread-safe (calls are serialised). Construction never throws on file problems; the destructor
// waits a bounded time for queued writes and logs any it had to drop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/services/round_history.h"
#include "platform/services/settings_store.h"
#include "platform/services/sqlite_settings_db.h"

namespace zv {

class SqliteSettingsStore final : public ISettingsStore, public IRoundHistory {
 public:
  explicit SqliteSettingsStore(std::filesystem::path path);
  ~SqliteSettingsStore() override;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  void Append(const RoundHistoryRow& row) override;
  std::vector<RoundHistoryRow> Rows() const override;

  // True when writes can reach the file (false: read-only for this run, or memory only).
  bool IsPersistent() const;
  // True when the store reads a file (writable or not).
  bool HasFile() const { return db_ != nullptr; }
  // Keys (and a DeleteAll) kept in memory, waiting to be saved.
  std::size_t PendingWrites() const;
  // Waits until no write is pending or `limit` passes; true when everything is durable (false
  // for a store that cannot save).
  bool WaitUntilDurable(std::chrono::milliseconds limit) const;
  const std::filesystem::path& Path() const { return path_; }

  // Longest a write on the calling thread waits for another connection's lock.
  static constexpr int kCallerBusyTimeoutMs = 2;

 private:
  using Overlay = std::map<std::string, std::optional<SettingValue>, std::less<>>;

  void Open();
  void OpenWritable();
  void OpenReadOnly(const std::string& why);
  void Write(SettingWrite write);
  void Remember(const SettingWrite& write);
  void Queue(const SettingWrite& write);
  // The file proved damaged in use: the run goes on in memory on top of what it still reads.
  void StopSaving(const SettingWrite& failed);
  bool HasPending() const { return clearPending_ || !pendingKeys_.empty() || !pendingRows_.empty(); }
  std::size_t PendingCount() const { return pendingKeys_.size() + (clearPending_ ? 1 : 0) + pendingRows_.size(); }
  // The retry thread's save of the oldest waiting history row; called and returns with `lock` held.
  void SaveOldestRow(std::unique_lock<std::mutex>& lock, std::unique_ptr<SqliteSettingsDb>& db,
                     std::chrono::milliseconds& delay);
  // The run's value for key when it differs from the file: a value, or nullopt for deleted.
  const std::optional<SettingValue>* InMemory(std::string_view key) const;
  template <class T>
  std::optional<T> Read(std::string_view key) const;
  void RetryLoop();

  std::filesystem::path path_;
  std::unique_ptr<SqliteSettingsDb> db_;
  bool writable_ = false;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Overlay overlay_;           // writes not (yet) in the file
  bool overlayCleared_ = false;  // a DeleteAll not yet in the file hides every stored key
  // Keys whose value in overlay_ is not in the file yet, in the order they first went unsaved; a
  // key written again while it waits keeps its place and is saved with its latest value, so the
  // queue never outgrows the number of keys. Each write bumps its key's version, so a save that
  // raced a newer write is done again.
  std::deque<std::string> pendingKeys_;
  std::map<std::string, std::uint64_t, std::less<>> pendingVersions_;
  bool clearPending_ = false;  // a DeleteAll to apply before the keys
  std::uint64_t clearVersion_ = 0;
  std::deque<RoundHistoryRow> pendingRows_;  // history rows waiting to be saved, in order
  std::vector<RoundHistoryRow> unsavedRows_;  // rows this run cannot save (kept for its reads)
  bool stopping_ = false;
  bool reportedQueue_ = false;
  std::thread retry_;
};

}  // namespace zv
