// The hub screen under test: sound and localization holders, a GameManager on a hidden hub root
// with the hub screen and the message panel, shown by Launch as the start-up sequence does
// (first launch, so the chosen language is Spanish).
// Game templates registered by a test are removed again when the fixture ends.
#pragma once

#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/screens/hub_screen.h"
#include "app/screens/message_panel.h"
#include "app/sound_manager.h"
#include "localization/localization_manager.h"
#include "platform/core/resources.h"
#include "platform/services/shared_sounds.h"
#include "support/app_test_scene.h"

namespace zv::testing {

// The source list and the language chosen at the first launch ("cLanguage" = 1).
inline const TextAsset kEnglish{"English", "Coming soon\nMemory"};
inline const TextAsset kSpanish{"Spanish", "Próximamente\nMemoria"};

class HubScreenFixture : public ::testing::Test {
 protected:
  HubScreenFixture() {
    app.scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    auto* localization = app.scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    localization->OriginalFile = kEnglish;
    camera = app.scene.CreateObject("maincamera");
  }
  ~HubScreenFixture() override {
    for (const std::string& name : registered_) Resources::Unregister(name);
  }

  void Launch() {
    GameObject* hub = app.scene.CreateObject("mainmenu", app.canvas);
    hub->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    hub->SetActive(false);
    gm = hub->AddComponent<GameManager>();
    gm->maincamera = camera;
    gm->LanguageTexts = {kEnglish, kSpanish};
    BuildHubScreen(hub, *gm);
    gm->gameHolder = app.scene.CreateObject("GameHolder", hub);
    BuildMessagePanel(app.canvas, *gm);
    hub->SetActive(true);
    app.Frames(2);
  }

  // Registers a template under `resource` that builds an empty object named `createdName`.
  void RegisterGame(const std::string& resource, const std::string& createdName) {
    Resources::Register(resource, [createdName](GameObject* parent) {
      return parent->GetScene().CreateObject(createdName, parent);
    });
    registered_.push_back(resource);
  }

  // Clicks the game button `key` (wherever the list is scrolled) and runs a frame.
  void ClickGame(const std::string& key) {
    GameObject* card = app.Find("//" + key);
    ASSERT_NE(card, nullptr) << key;
    card->GetComponent<Button>()->Click();
    app.Frames(1);
  }

  int Clicks() const { return app.Plays(kSoundClick); }

  AppTestScene app;
  GameObject* camera = nullptr;
  GameManager* gm = nullptr;

 private:
  std::vector<std::string> registered_;
};

}  // namespace zv::testing
