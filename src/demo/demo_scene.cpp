#include "demo_scene.h"

#include <string>

#include "platform/anim/tween.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace zv::demo {

namespace {

GameObject* WorldShape(Scene& scene, const char* name, ShapeKind kind, Color color, Vec2 pos, Vec2 size) {
  GameObject* o = scene.CreateObject(name);
  o->SetLocalPosition(pos);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->visual = Visual::MakeShape(kind, color, 0.25f);
  sr->visual.ringThickness = 0.2f;
  sr->size = size;
  return o;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
  GameObject* cam = scene.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 8;
  camera->backgroundColor = Color::Hex(0xF3F5FA);

  WorldShape(scene, "Square", ShapeKind::RoundedRect, Color::Hex(0x3D7BF7), {-2.5f, 2}, {2, 2});
  GameObject* ball = WorldShape(scene, "Ball", ShapeKind::Circle, Color::Hex(0xF2994A), {0, 2}, {1.6f, 1.6f});
  WorldShape(scene, "Ring", ShapeKind::Ring, Color::Hex(0x27AE60), {2.5f, 2}, {2, 2});
  Tween::MoveTo(ball, Vec2{0, -1}, 0.8f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);

  GameObject* line = scene.CreateObject("Line");
  auto* lr = line->AddComponent<LineRenderer>();
  lr->SetPositions({{-3, -3, 0}, {-1, -2, 0}, {1, -3.5f, 0}, {3, -2.5f, 0}});
  lr->startWidth = lr->endWidth = 0.25f;
  lr->startColor = Color::Hex(0x9B51E0);
  lr->endColor = Color::Hex(0xEB5757);
  lr->numCapVertices = 6;
  lr->numCornerVertices = 4;

  GameObject* canvas = CreateCanvas(scene, "Canvas");
  CreateText(canvas, "Title", "Zorvex runtime demo", 64, Color::Hex(0x1F2430), {0.5f, 1}, {0, -140}, {1000, 120});
  Text* counter = CreateText(canvas, "Counter", "Taps: 0", 48, Color::Hex(0x4F5568), {0.5f, 0}, {0, 420}, {800, 90});
  Button* button = CreateButton(canvas, "btnTap", "Tap me", {0.5f, 0}, {0, 240}, {520, 150});
  Ref<Text> counterRef(counter);
  auto taps = std::make_shared<int>(0);
  button->AddListener([counterRef, taps] {
    if (counterRef) counterRef->SetText("Taps: " + std::to_string(++*taps));
  });
}

}  // namespace zv::demo
