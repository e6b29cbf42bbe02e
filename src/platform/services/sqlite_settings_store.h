// SqliteSettingsStore: the app's ISettingsStore, one SQLite file in WAL mode with
// synchronous=FULL, so every Set/Delete is on disk before it returns (a process killed right after
// loses nothing). A file that is not a database, is damaged or holds a foreign schema is renamed to
// `<name>.corrupt-<timestamp>` (with its -wal/-shm) and rebuilt empty, logging one line. If no
// database can be made at all, the store keeps values in memory for this run and logs that.
// Thread-safe (calls are serialised). Construction never throws on file problems.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/services/settings_store.h"

namespace zv {

class MemorySettingsStore;
class SqliteSettingsDb;

class SqliteSettingsStore final : public ISettingsStore {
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

  // False when the store fell back to memory.
  bool IsPersistent() const { return db_ != nullptr; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  void Open();
  void ReportWriteFailure(std::string_view operation, std::string_view key) const;

  std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::unique_ptr<SqliteSettingsDb> db_;
  std::unique_ptr<MemorySettingsStore> fallback_;
};

}  // namespace zv
