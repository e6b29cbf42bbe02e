// The whole app (hub and games) built into a HeadlessFrame, as the binary starts it, with helpers
// to run frames and tap objects: for frame benchmarks and the pixel tests of the app's screens.
#pragma once

#include "app/app_builder.h"
#include "app/game_manager.h"
#include "frontend/headless_frame.h"
#include "games/register_games.h"
#include "platform/core/resources.h"
#include "platform/input/script_pointer.h"
#include "platform/services/shared_sounds.h"

namespace zv {

struct AppFrame : HeadlessFrame {
  explicit AppFrame(int width = 1080, int height = 1920) : HeadlessFrame(width, height) {
    RegisterSharedSounds(*services->Get().audio);
    RegisterGames();
    AppConfig config;
    config.assetDir = ZORVEX_SOURCE_ASSET_DIR;
    BuildApp(*scene, config);
  }

  void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
  // From the settled hub: opens the training game of `resource`, taps its start and runs the
  // countdown out, so the round's first question or item is out.
  void StartTrainingRound(const char* resource) {
    Frames(90);
    GameManager::Instance->SelectGame(*Resources::Load(resource));
    Frames(2);
    Tap("//btnStartGameWithoutLevel");
    Frames(120);
  }
  // Taps the active object at `path` and runs a tick (not drawn).
  void Tap(const char* path) {
    if (GameObject* o = scene->Find(path)) TapObject(*scene, o);
    Tick();
  }
};

}  // namespace zv
