// Builds the whole app into a scene: the hub's camera and canvas, the sound, localization and
// how-to-play holders, the start-up splash, and the start-up sequencer that shows the hub root
// (with GameManager and every hub screen), then the remote-configuration object and the two
// analytics objects. Games must be registered first (games/register_games.h).
// `assetDir` holds lang/ with the word lists; `dataDir` is the persistent data folder where the
// remote configuration is stored (empty: none, so the configuration keeps its defaults). Main thread.
#pragma once

#include <filesystem>
#include <string>

#include "app/build_settings.h"
#include "platform/core/scene.h"

namespace zv {

struct AppConfig {
  std::filesystem::path assetDir;
  std::filesystem::path dataDir;
  std::string remoteConfigUrl = build_settings::kRemoteConfigUrl;    // must be https://
  std::string remoteConfigCaFile = build_settings::kRemoteConfigCaFile;  // empty: system CAs
  bool remoteConfigLoadInternally = build_settings::kRemoteConfigLoadInternally;
};

void BuildApp(Scene& scene, const AppConfig& config);

}  // namespace zv
