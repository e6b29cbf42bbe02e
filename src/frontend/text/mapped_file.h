// A read-only file mapped into memory: its pages come from the page cache on first touch and are
// shared with every other reader, instead of a private heap copy. Regular files only, up to a
// size cap; anything else (missing, a directory, empty, too large, unmappable) maps nothing.
// Movable, not copyable; unmaps on destruction.
#pragma once

#include <cstddef>
#include <string>

namespace zv {

class MappedFile {
 public:
  MappedFile() = default;
  // Maps `path`; Empty() tells whether it worked.
  MappedFile(const std::string& path, std::size_t maxBytes);
  ~MappedFile();
  MappedFile(MappedFile&& o) noexcept;
  MappedFile& operator=(MappedFile&& o) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const char* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  void Reset();

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace zv
