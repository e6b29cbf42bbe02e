#include "demo/demo_scene.h"

#include <memory>
#include <string>

#include "platform/anim/tween.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/rtl_shaper.h"
#include "platform/services/services.h"
#include "platform/services/shared_sounds.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace zv::demo {

namespace {

GameObject* WorldShape(Scene& scene, const char* name, ShapeKind kind, Color color, Vec2 pos, Vec2 size) {
  GameObject* o = scene.CreateObject(name);
  o->SetLocalPosition(pos);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->visual = Visual::MakeShape(kind, color, 0.3f);
  sr->visual.ringThickness = 0.22f;
  sr->size = size;
  return o;
}

void BuildWorld(Scene& scene) {
  GameObject* cam = scene.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 8;
  camera->backgroundColor = Color::Hex(0xEEF1F8);

  WorldShape(scene, "Square", ShapeKind::RoundedRect, Color::Hex(0x3D7BF7), {-2.6f, -1.6f}, {1.8f, 1.8f});
  GameObject* ball = WorldShape(scene, "Ball", ShapeKind::Circle, Color::Hex(0xF2994A), {0, -1.0f}, {1.5f, 1.5f});
  WorldShape(scene, "Ring", ShapeKind::Ring, Color::Hex(0x27AE60), {2.6f, -1.6f}, {1.8f, 1.8f});
  Tween::MoveTo(ball, Vec2{0, -2.3f}, 0.9f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);

  GameObject* line = scene.CreateObject("Line");
  auto* lr = line->AddComponent<LineRenderer>();
  lr->SetPositions({{-3.2f, -3.5f, 0}, {-1.2f, -3.0f, 0}, {0.8f, -3.7f, 0}, {3.2f, -3.1f, 0}});
  lr->startWidth = lr->endWidth = 0.22f;
  lr->startColor = Color::Hex(0x9B51E0);
  lr->endColor = Color::Hex(0xEB5757);
  lr->numCapVertices = 6;
  lr->numCornerVertices = 4;
}

void BuildCanvas(Scene& scene) {
  GameObject* canvas = CreateCanvas(scene, "Canvas");

  Image* card = CreateImage(canvas, "Card", Visual::MakeShape(ShapeKind::RoundedRect, Color::White(), 48),
                            {0.5f, 1}, {0, -200}, {960, 740});
  card->shadow.enabled = true;
  card->shadow.offset = {0, -10};
  card->shadow.spread = 10;
  card->shadow.color = {0.12f, 0.16f, 0.3f, 0.16f};
  GameObject* c = &card->Object();
  CreateText(c, "Title", "<b>Zorvex</b>", 96, Color::Hex(0x1F2430), {0.5f, 1}, {0, -110}, {880, 130});
  CreateText(c, "Subtitle", "Train your memory, focus and speed", 44, Color::Hex(0x4F5568), {0.5f, 1},
             {0, -245}, {880, 70});
  CreateText(c, "SubtitleArabic", RtlShaper::Shape("درّب ذاكرتك وتركيزك وسرعتك"), 48,
             Color::Hex(0x4F5568), {0.5f, 1}, {0, -330}, {880, 80});

  Image* brain = CreateImage(c, "Emoji", Visual::MakeEmoji("🧠"), {0.5f, 0}, {-150, 70}, {170, 170});
  Tween::ScaleTo(&brain->Object(), Vec3{1.12f, 1.12f, 1}, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  CreateImage(c, "RingTrack", Visual::MakeShape(ShapeKind::Ring, Color::Hex(0xE3E8F2)), {0.5f, 0}, {150, 70},
              {170, 170})
      ->visual.ringThickness = 22;
  Image* progress = CreateImage(c, "RingFill", Visual::MakeShape(ShapeKind::Ring, Color::Hex(0x3D7BF7)),
                                {0.5f, 0}, {150, 70}, {170, 170});
  progress->visual.ringThickness = 22;
  progress->fillMethod = FillMethod::Radial360;
  progress->fillOrigin = 2;
  progress->fillAmount = 0;
  Tween::FillTo(progress, 1, 2.4f).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Restart);

  Text* counter = CreateText(canvas, "Counter", "Taps: 0", 48, Color::Hex(0x4F5568), {0.5f, 0}, {0, 360},
                             {800, 90});
  Button* button = CreateButton(canvas, "btnTap", "Play a sound", {0.5f, 0}, {0, 170}, {560, 150});
  button->playClickSound = false;  // it plays its own sound
  Ref<Text> counterRef(counter);
  auto taps = std::make_shared<int>(0);
  Scene* scenePtr = &scene;
  button->AddListener([counterRef, taps, scenePtr] {
    scenePtr->GetServices().audio->Play(kSoundRight);
    if (counterRef) counterRef->SetText("Taps: " + std::to_string(++*taps));
  });
  Button::SetGlobalClickHook([scenePtr](Button& pressed) {
    if (pressed.playClickSound) scenePtr->GetServices().audio->Play(kSoundClick);
  });
}

}  // namespace

void BuildDemoScene(Scene& scene) {
  BuildWorld(scene);
  BuildCanvas(scene);
}

}  // namespace zv::demo
