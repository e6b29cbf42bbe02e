// A hub under test: the sound and localization holders, a GameManager on a hidden hub root (shown
// by Launch, as the start-up sequence does) with the settings screens, the message panel and the
// loading cover, plus stand-ins for the hub screen pieces the settings code drives (MainMenu, the
// hub's second icon set, a faded header image). Word lists: 0 and 1 English, 2 Spanish.
#pragma once

#include <string>

#include "app/game_manager.h"
#include "app/screens/loading_splash.h"
#include "app/screens/message_panel.h"
#include "app/screens/settings_screen.h"
#include "app/sound_manager.h"
#include "localization/localization_manager.h"
#include "platform/services/fakes.h"
#include "platform/services/shared_sounds.h"
#include "platform/ui/ui_factory.h"
#include "support/app_test_scene.h"

namespace zv::testing {

inline const TextAsset kEnglishList{"English",
                                    "Settings\nNone\nMemory\nFocus\nMaths\nSpeed\nMale\nFemale\nComing soon\n> 10"};
inline const TextAsset kSpanishList{
    "Spanish", "Ajustes\nNinguno\nMemoria\nEnfoque\nMatemáticas\nVelocidad\nHombre\nMujer\nPróximamente\n< 10"};

class HubFixture : public ::testing::Test {
 protected:
  HubFixture() {
    app.scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    auto* localization = app.scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    localization->OriginalFile = kEnglishList;
    camera = app.scene.CreateObject("maincamera");
  }

  // Builds a fresh hub and lets it run its first frame (creation, then first activation).
  GameManager& Launch() {
    hub = app.scene.CreateObject("mainmenu", app.canvas);
    hub->SetActive(false);
    gm = hub->AddComponent<GameManager>();
    gm->LanguageTexts = {kEnglishList, kEnglishList, kSpanishList};
    gm->maincamera = camera;
    gm->MainMenu = app.scene.CreateObject("MainMenu", hub);
    gm->gameHolder = app.scene.CreateObject("GameHolder", hub);
    for (auto* icon : {&gm->SoundOnIconMain, &gm->SoundOffIconMain, &gm->VibrationOnIconMain,
                       &gm->VibrationOffIconMain})
      *icon = app.scene.CreateObject("MainIcon", hub);
    Image* header = CreateImage(hub, "Header", Visual::MakeShape(ShapeKind::Rect, Color::White()));
    gm->FadeImages = {header};
    gm->colors = {Color::Hex(0x112233), Color::Hex(0x445566)};
    BuildSettingsScreens(app.canvas, *gm);
    BuildMessagePanel(app.canvas, *gm);
    BuildLoadingCover(app.canvas, *gm);
    hub->SetActive(true);
    app.Frames(1);
    return *gm;
  }

  // Removes the hub, as quitting the app would (the settings store stays).
  void Quit() {
    app.scene.Destroy(hub);
    for (const char* panel : {"SettingsPanel", "ImprovementPanel", "AgeGenderPanel", "ChangeLanguagePanel",
                              "AccessibilityPanel", "MessagePanel", "LoadingSplash"})
      if (GameObject* o = app.canvas->FindChild(panel)) app.scene.Destroy(o);
    app.scene.FlushDestroyed();
    hub = nullptr;
    gm = nullptr;
  }

  ISettingsStore& Store() { return app.Settings(); }
  // The text at `path` from the root ("Canvas/SettingsPanel/Sheet/Title"), shown or hidden.
  std::string TextOf(const std::string& path) {
    GameObject* o = app.scene.Root()->Find(path);
    Text* text = o ? o->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "<missing " + path + ">";
  }
  bool Shown(const Ref<GameObject>& object) const { return object && object->ActiveSelf(); }
  int Clicks() const { return app.Plays(kSoundClick); }

  AppTestScene app;
  GameObject* camera = nullptr;
  GameObject* hub = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace zv::testing
