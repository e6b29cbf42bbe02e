// Test helpers for files: a private temporary folder and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>

namespace zv::testsupport {

// A fresh folder under the system temp dir, deleted with everything in it at scope end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The whole file, or an empty string when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Replaces the file's content.
void WriteFile(const std::filesystem::path& path, const std::string& content);

}  // namespace zv::testsupport
