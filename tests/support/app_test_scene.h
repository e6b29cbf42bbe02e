// A headless scene with fake services (shared sounds registered), a 1080 x 1920 canvas and helpers
// to run frames and tap objects, for behaviour tests of the app's screens and games.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/input/script_pointer.h"
#include "platform/services/fakes.h"
#include "platform/services/services.h"
#include "platform/services/shared_sounds.h"
#include "platform/ui/canvas.h"
#include "support/wiring_guard.h"

namespace zv::testing {

// A wiring error while this scene lives fails the test (the base is set up before the scene).
class AppTestScene : private WiringFailuresFailTheTest {
 public:
  static constexpr float kFrame = 1.0f / 60;

  AppTestScene() : services_(MakeFakeServices()), view_(services_->Get()) {
    RegisterSharedSounds(*view_.audio);
    scene.SetServices(&view_);
    canvas = CreateCanvas(scene, "Canvas");
  }

  const FakeServices& Fakes() const { return services_->Fakes(); }
  ISettingsStore& Settings() const { return *view_.settings; }
  Services& View() { return view_; }

  void Frames(int n) { for (int i = 0; i < n; ++i) scene.Tick(kFrame); }
  // Runs whole frames for `seconds` of real time.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  // Taps the centre of the active object at `path` ("//Name" finds it anywhere) and runs a frame.
  bool Tap(const std::string& path) {
    GameObject* o = scene.Find(path);
    if (!o || !TapObject(scene, o)) return false;
    Frames(1);
    return true;
  }
  GameObject* Find(const std::string& path) const { return scene.Find(path); }
  // How many times the clip `name` was played so far.
  int Plays(const std::string& name) const {
    int count = 0;
    for (const AudioPlay& play : Fakes().audio->plays) count += play.name == name;
    return count;
  }

 private:
  std::unique_ptr<ServiceBundle> services_;
  Services view_;

 public:
  Scene scene;
  GameObject* canvas = nullptr;
};

}  // namespace zv::testing
