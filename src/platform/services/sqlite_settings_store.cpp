#include "platform/services/sqlite_settings_store.h"

#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "platform/services/log.h"
#include "platform/services/memory_settings_store.h"
#include "platform/services/quarantine_file.h"
#include "platform/services/sqlite_settings_db.h"

namespace zv {

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path) : path_(std::move(path)) {
  Open();
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

void SqliteSettingsStore::Open() {
  SqliteOpenFailure first;
  db_ = SqliteSettingsDb::Open(path_, first);
  if (db_) return;

  std::error_code ec;
  std::optional<std::filesystem::path> movedTo;
  if (first.damaged && std::filesystem::is_regular_file(path_, ec)) {
    movedTo = QuarantineFile(path_, {"-wal", "-shm"});
  }
  if (movedTo) {
    SqliteOpenFailure second;
    db_ = SqliteSettingsDb::Open(path_, second);
    if (db_) {
      LogWarning("settings: ", path_.string(), " was unusable (", first.message, "); moved to ",
                 movedTo->string(), " and rebuilt empty");
      return;
    }
    first = std::move(second);
  }
  LogError("settings: cannot use ", path_.string(), " (", first.message,
           "); settings are kept in memory for this run");
  fallback_ = std::make_unique<MemorySettingsStore>();
}

void SqliteSettingsStore::ReportWriteFailure(std::string_view operation,
                                             std::string_view key) const {
  LogError("settings: ", operation, " '", key, "' failed: ", db_->LastError());
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->GetInt(key, defaultValue);
  const auto value = db_->ReadInt(key);
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(*value);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->SetInt(key, value);
  if (!db_->WriteInt(key, value)) ReportWriteFailure("writing", key);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->GetFloat(key, defaultValue);
  const auto value = db_->ReadFloat(key);
  return value ? static_cast<float>(*value) : defaultValue;
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->SetFloat(key, value);
  if (!db_->WriteFloat(key, value)) ReportWriteFailure("writing", key);
}

std::string SqliteSettingsStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->GetString(key, defaultValue);
  auto value = db_->ReadString(key);
  return value ? std::move(*value) : std::string(defaultValue);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->SetString(key, value);
  if (!db_->WriteString(key, value)) ReportWriteFailure("writing", key);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->HasKey(key);
  return db_->Has(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->DeleteKey(key);
  if (!db_->Delete(key)) ReportWriteFailure("deleting", key);
}

void SqliteSettingsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (!db_) return fallback_->DeleteAll();
  if (!db_->DeleteAll()) ReportWriteFailure("deleting", "*");
}

}  // namespace zv
