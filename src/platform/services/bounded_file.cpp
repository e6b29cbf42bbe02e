/*
 * Loads a file through one descriptor, so the type check and the reads concern the same file even
 * if the path is replaced meanwhile, and separately flattens raw bytes into quotable text.
 */
#include "platform/services/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zv {

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = errno == ENOENT ? "missing" : "cannot open: " + std::generic_category().message(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a regular file";
  } else {
    text.emplace();
    char chunk[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      // A signal can interrupt read() before it delivers data; that is no failure, so the read is
      // repeated.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read: " + std::generic_category().message(errno);
        text.reset();
        break;
      }
      if (n == 0) break;
      // Stop one chunk past the cap, whatever the file claims its size is.
      if (text->size() + static_cast<std::size_t>(n) > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        // Drops what was gathered so far: the caller gets the whole file or nothing.
        text.reset();
        break;
      }
      text->append(chunk, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  // An empty file is a success too: it gives an empty string, not nullopt.
  if (text) error.clear();
  return text;
}

std::string FlatExcerpt(std::string_view text, std::size_t maxChars) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < maxChars; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    out += byte >= 0x20 && byte < 0x7f ? static_cast<char>(byte) : '?';
  }
  // The dots come on top of maxChars: 50 bytes with a limit of 40 give 43 characters.
  if (text.size() > maxChars) out += "...";
  return out;
}

}  // namespace zv
