// The whole app built headless on fake services with a private data folder, for the remote
// configuration tests: optionally the real libcurl client in place of the fake HTTP client, the
// main queue drained every frame (as the front end does), and helpers to read the hub's order
// and to run a RemoteConfigs until it has settled.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/app_builder.h"
#include "games/register_games.h"
#include "hub/games_positioning_by_server.h"
#include "hub/remote_configs.h"
#include "platform/services/curl_http_client.h"
#include "support/app_test_scene.h"
#include "support/temp_dir.h"

namespace zv::testing {

class RemoteApp : public AppTestScene {
 public:
  enum class Http { Fake, Curl };

  explicit RemoteApp(Http http) {
    MainQueue* queue = View().mainQueue;
    scene.AddFrameStartHook([queue] { queue->Drain(); });
    fakeHttp_ = View().http;
    if (http == Http::Curl) {
      curl_ = std::make_unique<CurlHttpClient>(*queue);
      View().http = curl_.get();
    }
    config.assetDir = ZORVEX_SOURCE_ASSET_DIR;
    config.dataDir = data.Path();
  }
  ~RemoteApp() { View().http = fakeHttp_; }

  // Builds the app from `config` and runs the start-up sequence until the remote configuration
  // of the `remote` object has settled.
  void Build() {
    RegisterGames();
    BuildApp(scene, config);
    Seconds(0.2f);  // the hub at once, the remote object after 0.1 s
    Settle(*Find("remote")->GetComponent<RemoteConfigs>());
  }

  // Runs frames (with real time passing for the download thread) until `remote` is done.
  void Settle(const RemoteConfigs& remote) {
    Frames(1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (remote.Busy() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(remote.Busy()) << "the remote configuration did not settle";
  }

  // Child names of the parent of each reorderable list, in application order (categories first).
  std::vector<std::vector<std::string>> HubOrder() const {
    std::vector<std::vector<std::string>> order;
    for (RemoteList list : kRemoteListOrder) order.push_back(ListOrder(list));
    return order;
  }
  std::vector<std::string> ListOrder(RemoteList list) const {
    std::vector<std::string> names;
    const GameObject* parent = GamesPositioningByServer::instance->List(list).at(0)->Parent();
    for (const GameObject* child : parent->Children()) names.push_back(child->Name());
    return names;
  }

  std::string ShowFitTest() const { return Settings().GetString("ShowFitTest", "<absent>"); }

  testsupport::TempDir data;
  AppConfig config;

 private:
  IHttpClient* fakeHttp_ = nullptr;
  std::unique_ptr<CurlHttpClient> curl_;
};

}  // namespace zv::testing
