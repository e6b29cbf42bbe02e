// Reading a whole data file without trusting it: only a regular file is read (a FIFO, device,
// socket or folder is refused without blocking: the file is opened non-blocking and checked with
// fstat on the open descriptor), and at most maxBytes are read whatever the file claims its size
// is. Never throws; any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The file's bytes, or nullopt with `error` set to a short reason ("missing", "not a regular
// file", "larger than N bytes", "cannot open: ...").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error);

// `text` made safe to quote in a one-line message: at most maxChars bytes, control and non-ASCII
// bytes shown as '?', "..." appended when cut.
std::string FlatExcerpt(std::string_view text, std::size_t maxChars = 40);

}  // namespace zv
