// The whole app built headless (BuildApp with the shipped assets, games registered) on fake
// services, run until the start-up sequence has shown the hub.
#pragma once

#include "app/app_builder.h"
#include "app/game_manager.h"
#include "games/register_games.h"
#include "support/app_test_scene.h"

namespace zv::testing {

class FullApp : public AppTestScene {
 public:
  // `before` runs on the fresh settings store before the app is built (e.g. to fake a later launch).
  template <class F>
  explicit FullApp(F&& before) {
    before(Settings());
    Build();
  }
  FullApp() { Build(); }

  GameManager& Hub() const { return *GameManager::Instance; }

 private:
  void Build() {
    RegisterGames();
    AppConfig config;
    config.assetDir = ZORVEX_SOURCE_ASSET_DIR;
    BuildApp(scene, config);
    Seconds(1.0f);  // the start-up steps: hub at once, remote after 0.1 s, analytics after 0.6 s
  }
};

}  // namespace zv::testing
