// TempFile: a uniquely named temporary file created next to a destination (same directory, so the
// final rename is atomic). Commit() flushes it to disk and renames it over the destination; if
// Commit() is never called, or fails, the destructor deletes the temporary. Never throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zv {

class TempFile {
 public:
  explicit TempFile(std::filesystem::path destination);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // False when the temporary could not be created (see Error()).
  bool IsOpen() const { return fd_ >= 0; }
  bool Write(std::string_view data);
  bool Commit();

  const std::string& Error() const { return error_; }
  const std::filesystem::path& TempPath() const { return tempPath_; }

 private:
  void Discard();

  std::filesystem::path destination_;
  std::filesystem::path tempPath_;
  int fd_ = -1;
  std::string error_;
};

}  // namespace zv
