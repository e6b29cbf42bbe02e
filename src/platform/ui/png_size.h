// Reads the pixel size of a PNG file from its IHDR header (the first 24 bytes) without decoding
// the image. Returns nullopt for anything that is not a readable regular file starting with a
// valid PNG signature and IHDR chunk, or whose width or height is 0 or above 2^31 - 1.
// Safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zv {

// {width, height} in pixels.
std::optional<std::pair<int, int>> PngSize(const std::string& path);

}  // namespace zv
