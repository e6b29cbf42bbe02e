// A hub under test for the rating prompt: the sound holder and a GameManager with the rating and
// message panels, launched on a settings store prepared by the test (launch counter, flags).
#pragma once

#include <functional>

#include "app/game_manager.h"
#include "app/hub_keys.h"
#include "app/screens/rate_panel.h"
#include "app/sound_manager.h"
#include "platform/services/fakes.h"
#include "platform/services/shared_sounds.h"
#include "support/app_test_scene.h"

namespace zv::testing {

class RatingFixture : public ::testing::Test {
 protected:
  RatingFixture() { app.scene.CreateObject("SoundManager")->AddComponent<SoundManager>(); }

  // Creates the hub (the launch counter goes up) and runs its first activation.
  GameManager& Launch() {
    GameObject* hub = app.scene.CreateObject("mainmenu", app.canvas);
    hub->SetActive(false);
    gm = hub->AddComponent<GameManager>();
    BuildRatePanel(app.canvas, *gm);
    hub->SetActive(true);
    app.Frames(1);
    return *gm;
  }

  bool PanelShown() const { return gm->RatePanel && gm->RatePanel->ActiveSelf(); }
  ISettingsStore& Store() { return app.Settings(); }
  RecordingUrlOpener& Opener() { return *app.Fakes().urlOpener; }
  int Clicks() const { return app.Plays(kSoundClick); }

  AppTestScene app;
  GameManager* gm = nullptr;
};

}  // namespace zv::testing
