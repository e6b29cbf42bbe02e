/*
 * Writes data to a hidden sibling of the destination, then moves it into place. An fd_ of zero or
 * more means the temporary is still open; Commit and Discard reset it to -1, after which writes
 * fail and the destructor has nothing to do.
 */
#include "platform/services/temp_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace zv {
namespace {

std::string ErrnoText() { return std::generic_category().message(errno); }

}  // namespace

TempFile::TempFile(std::filesystem::path destination) : destination_(std::move(destination)) {
  // For example, "dir/a.txt" gives the pattern "dir/.a.txt.part-XXXXXX".
  std::filesystem::path pattern = destination_;
  std::string hidden = ".";
  hidden += destination_.filename().string();
  hidden += ".part-XXXXXX";
  pattern.replace_filename(hidden);
  std::string name = pattern.string();
  // mkostemp replaces the X characters in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = "cannot create a temporary file in " + pattern.parent_path().string() + ": " +
             ErrnoText();
    return;
  }
  tempPath_ = buffer.data();
}

TempFile::~TempFile() { Discard(); }

void TempFile::Discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(tempPath_.c_str());
}

// After false, part of the data may already be in the file, so the caller must not go on to
// Commit.
bool TempFile::Write(std::string_view data) {
  if (fd_ < 0) return false;
  while (!data.empty()) {
    const ssize_t n = ::write(fd_, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = "cannot write " + tempPath_.string() + ": " + ErrnoText();
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool TempFile::Commit() {
  if (fd_ < 0) return false;
  // Flushed before the rename, so the destination name does not come to refer to data not yet on
  // disk.
  if (::fsync(fd_) != 0) {
    // The message is built before Discard, whose calls may change errno.
    error_ = "cannot flush " + tempPath_.string() + ": " + ErrnoText();
    Discard();
    return false;
  }
  if (::close(fd_) != 0) {
    // Cleared even though close failed, because the descriptor number may already be reused and
    // must not be closed twice.
    fd_ = -1;
    error_ = "cannot close " + tempPath_.string() + ": " + ErrnoText();
    ::unlink(tempPath_.c_str());
    return false;
  }
  fd_ = -1;
  if (std::rename(tempPath_.c_str(), destination_.c_str()) != 0) {
    error_ = "cannot rename to " + destination_.string() + ": " + ErrnoText();
    ::unlink(tempPath_.c_str());
    return false;
  }
  return true;
}

}  // namespace zv
