/*
 * Appends a block of bytes through a descriptor opened for this call alone; empty data still
 * creates the file.
 */
#include "platform/services/file_append.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zv {

bool AppendToFile(const std::filesystem::path& path, std::string_view data, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "cannot open " + path.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  bool ok = true;
  std::size_t written = 0;
  while (written < data.size()) {
    // May accept only part: if 60 of 100 bytes go in, the next round passes the remaining 40.
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + path.string() + ": " + std::generic_category().message(errno);
      ok = false;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // close() can report a delayed write error. An earlier write error keeps its message.
  if (::close(fd) != 0 && ok) {
    error = "cannot close " + path.string() + ": " + std::generic_category().message(errno);
    ok = false;
  }
  return ok;
}

}  // namespace zv
