// Builds the whole app into a scene: the hub's camera and canvas, the sound, localization and
// how-to-play holders, the start-up splash, and the start-up sequencer that shows the hub root
// (with GameManager and every hub screen), then the remote-configuration object and the two
// analytics objects. Games must be registered first (games/register_games.h).
// `assetDir` holds lang/ with the word lists. Main thread.
#pragma once

#include <filesystem>

#include "platform/core/scene.h"

namespace zv {

struct AppConfig {
  std::filesystem::path assetDir;
};

void BuildApp(Scene& scene, const AppConfig& config);

}  // namespace zv
