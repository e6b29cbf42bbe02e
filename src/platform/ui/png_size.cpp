/*
 * Reads a fixed prefix of a file and takes width and height from it once the signature, chunk
 * length and chunk type match.
 */
#include "platform/ui/png_size.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zv {

namespace {
uint32_t ReadBigEndian32(const unsigned char* p) {
  // The casts come before the shifts because a byte of 0x80 or more, promoted to signed int, would
  // overflow when shifted by 24.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

std::optional<std::pair<int, int>> PngSize(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // 8 signature bytes, then 4 each for chunk length, type, width and height.
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;

  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(header, kSignature, 8) != 0) return std::nullopt;
  if (ReadBigEndian32(header + 8) != 13 || std::memcmp(header + 12, "IHDR", 4) != 0) return std::nullopt;
  uint32_t w = ReadBigEndian32(header + 16), h = ReadBigEndian32(header + 20);
  // The upper bound keeps both casts to int in range.
  if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace zv
