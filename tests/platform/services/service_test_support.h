// Helpers shared by the services tests: a private temporary folder, whole-file reads and writes,
// and bounded waiting for work done on other threads.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace zv::servicetest {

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

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

// Polls `done` until it returns true or `limit` passes; returns its last answer.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace zv::servicetest
