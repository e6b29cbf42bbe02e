// A headless hub for round tests: the shared sounds, a GameManager with the in-round screens
// (HUD, level caption, countdown, pause panel), a MainMenu and a game holder, and helpers to open
// a game's template and to read what the fakes recorded.
#pragma once

#include <algorithm>
#include <string>

#include "app/game_manager.h"
#include "app/screens/round_screens.h"
#include "app/sound_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/text.h"
#include "support/app_test_scene.h"

namespace zv::testing {

class RoundHub : public AppTestScene {
 public:
  RoundHub() {
    scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    GameObject* hubRoot = Layer("mainmenu", canvas);
    hub = hubRoot->AddComponent<GameManager>();
    hub->MainMenu = Layer("MainMenu", hubRoot);
    hub->gameHolder = Layer("GameHolder", hubRoot);
    BuildRoundScreens(hubRoot, *hub);
    Frames(1);
  }

  // Creates `tmpl` as the hub's open game (as SelectGame does) and runs a frame.
  GameObject* Open(const Template& tmpl) {
    hub->MainMenu->SetActive(false);
    GameObject* game = scene.Instantiate(tmpl, hub->gameHolder.Get());
    hub->currentGame = game;
    Frames(1);
    return game;
  }

  // Taps the start screen's start button and runs the 3-2-1 countdown into the round.
  bool StartAndCountDown() {
    if (!Tap("//btnStartGameWithoutLevel")) return false;
    Seconds(1.95f);
    Frames(1);
    return true;
  }

  int Plays(const std::string& clip) const {
    const auto& plays = Fakes().audio->plays;
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const AudioPlay& p) { return p.name == clip; }));
  }
  bool Logged(ProgressionStatus status, const std::string& text) const {
    for (const AnalyticsEntry& e : Fakes().analytics->entries)
      if (e.kind == AnalyticsKind::Progression && e.status == status && e.text == text) return true;
    return false;
  }
  bool Shown(const char* path) const {
    GameObject* o = scene.Find(path);
    return o && o->ActiveInHierarchy();
  }
  // The text of the Text at `path` (found anywhere with "//Name").
  std::string TextOf(const std::string& path) const {
    GameObject* o = scene.Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->GetText() : "<missing " + path + ">";
  }

  GameManager* hub = nullptr;

 private:
  GameObject* Layer(const char* name, GameObject* parent) {
    GameObject* layer = scene.CreateObject(name, parent);
    layer->AddComponent<RectTransform>()->Stretch();
    return layer;
  }
};

}  // namespace zv::testing

