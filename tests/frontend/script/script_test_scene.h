// A small real scene for the script tests, and a host that ticks it in 1/60 s frames.
//
// Screen 540 × 960 (half the 1080 × 1920 design canvas). Canvas "Canvas":
//   btnAdd   button, top-left corner at canvas (40, 40), 480 × 140; a click adds one to Counter
//   Counter  text "0", 600 × 100 centred 700 px above the canvas centre
//   Pad      400 × 400 image centred on the canvas, records its pointer events
//   Faded    button under a CanvasGroup of alpha 0
//   SettingsPanel (inactive) > btnSound
// World: "Main Camera" (MainCamera, size 5: 192 canvas px per unit), "Ball" (circle collider,
// radius 0.5, at (1, 2)), "Star" (1 × 2 sprite at (-2, 0)), "Label" (TextMesh "Go").
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/script/script.h"
#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/memory_settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace zv::script_test {

struct PointerLog : Component {
  std::vector<std::string> events;
  std::vector<Vec2> positions;  // screen pixels
  bool Record(const char* what, const PointerEvent& e) {
    events.push_back(what);
    positions.push_back(e.position);
    return true;
  }
  bool OnPointerDown(PointerEvent& e) override { return Record("down", e); }
  bool OnBeginDrag(PointerEvent& e) override { return Record("begin", e); }
  bool OnDrag(PointerEvent& e) override { return Record("drag", e); }
  bool OnEndDrag(PointerEvent& e) override { return Record("end", e); }
  bool OnPointerUp(PointerEvent& e) override { return Record("up", e); }
  bool OnScroll(PointerEvent& e) override {
    steps.push_back(e.scrollSteps);
    return Record("scroll", e);
  }
  std::vector<Vec2> steps;
};

struct BackCounter : Component {
  int backs = 0;
  void Update() override { backs += Input::Of(GetScene()).BackPressed() ? 1 : 0; }
};

class TestHost final : public IScriptHost {
 public:
  TestHost() {
    Viewport& vp = scene.GetViewport();
    vp.screenWidth = 540;
    vp.screenHeight = 960;
    BuildUi();
    BuildWorld();
  }

  Scene& GetScene() override { return scene; }
  ISettingsStore& Settings() override { return settings; }
  void RunFrames(int count) override {
    for (int i = 0; i < count; ++i) scene.Tick(1 / 60.f);
    frames += count;
  }
  bool WriteShot(const std::string& file, std::string& error) override {
    shots.push_back(file);
    if (!shotError.empty()) error = shotError;
    return shotError.empty();
  }

  // Parses and runs `source`; fails the test on a parse error.
  int Run(const std::string& source) {
    std::string error;
    std::optional<Script> script = ParseScript(source, "t.zvs", error);
    if (!script) {
      err << error;
      return 2;
    }
    return RunScript(*script, *this, out, err);
  }

  Scene scene;
  MemorySettingsStore settings;
  int frames = 0;
  std::vector<std::string> shots;
  std::string shotError;
  std::ostringstream out, err;
  Text* counter = nullptr;
  PointerLog* pad = nullptr;
  BackCounter* back = nullptr;

 private:
  void BuildUi() {
    GameObject* canvas = CreateCanvas(scene, "Canvas");
    Button* add = CreateButton(canvas, "btnAdd", "Add", {0, 1}, {40, -40}, {480, 140});
    counter = CreateText(canvas, "Counter", "0", 60, Color::Black(), {0.5f, 0.5f}, {0, 700}, {600, 100});
    add->AddListener([this] { counter->SetText(std::to_string(std::stoi(counter->GetText()) + 1)); });
    Image* padImage = CreateImage(canvas, "Pad", Visual::MakeShape(ShapeKind::Rect, Color::White()), {0.5f, 0.5f},
                                  {0, 0}, {400, 400});
    pad = padImage->ObjectPtr()->AddComponent<PointerLog>();
    Button* faded = CreateButton(canvas, "Faded", "Hidden", {0.5f, 0}, {0, 100}, {300, 100});
    faded->ObjectPtr()->AddComponent<CanvasGroup>()->alpha = 0;
    GameObject* panel = CreatePanel(canvas, "SettingsPanel", Color::White())->ObjectPtr();
    CreateButton(panel, "btnSound", "Sound");
    panel->SetActive(false);
    back = canvas->AddComponent<BackCounter>();
  }

  void BuildWorld() {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    Physics2D::Of(scene);
    GameObject* ball = scene.CreateObject("Ball");
    ball->SetPosition(Vec2{1, 2});
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    GameObject* star = scene.CreateObject("Star");
    star->SetPosition(Vec2{-2, 0});
    star->AddComponent<SpriteRenderer>()->size = {1, 2};
    scene.CreateObject("Label")->AddComponent<TextMesh>()->SetText("Go");
  }
};

}  // namespace zv::script_test
