#include "localization/text_asset.h"

#include <fstream>
#include <sstream>

#include "platform/services/log.h"

namespace zv {

std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogWarning("text asset: cannot read ", path.string());
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return TextAsset{path.stem().string(), bytes.str()};
}

}  // namespace zv
