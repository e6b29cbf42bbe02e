// Test doubles for the input tests: a UI hit box (a Renderer that catches the pointer inside its
// rect and draws nothing) and a probe component that logs the pointer handlers it receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace zv::testing_input {

class HitBox : public Renderer {
 public:
  void Emit(DrawContext&) const override {}
  bool RaycastTarget() const override { return true; }
};

enum Handles : unsigned {
  kDown = 1, kUp = 2, kClick = 4, kEnter = 8, kExit = 16, kInitDrag = 32, kBeginDrag = 64, kDrag = 128,
  kEndDrag = 256,
  kPress = kDown | kUp | kClick,
  kDragAll = kBeginDrag | kDrag | kEndDrag,
};

// Logs "name:Event" for every handler in `logged` and returns true for those in `handles`.
class Probe : public Component {
 public:
  std::string name;
  std::vector<std::string>* log = nullptr;
  unsigned handles = 0;
  unsigned logged = ~0u & ~kInitDrag;
  std::function<void(unsigned kind, PointerEvent&)> onEvent;
  PointerEvent last;

  bool OnPointerDown(PointerEvent& e) override { return Note(kDown, "Down", e); }
  bool OnPointerUp(PointerEvent& e) override { return Note(kUp, "Up", e); }
  bool OnPointerClick(PointerEvent& e) override { return Note(kClick, "Click", e); }
  bool OnPointerEnter(PointerEvent& e) override { return Note(kEnter, "Enter", e); }
  bool OnPointerExit(PointerEvent& e) override { return Note(kExit, "Exit", e); }
  bool OnInitializePotentialDrag(PointerEvent& e) override { return Note(kInitDrag, "InitDrag", e); }
  bool OnBeginDrag(PointerEvent& e) override { return Note(kBeginDrag, "BeginDrag", e); }
  bool OnDrag(PointerEvent& e) override { return Note(kDrag, "Drag", e); }
  bool OnEndDrag(PointerEvent& e) override { return Note(kEndDrag, "EndDrag", e); }

 private:
  bool Note(unsigned kind, const char* what, PointerEvent& e) {
    last = e;
    if (log && (logged & kind)) log->push_back(name + ":" + what);
    if (onEvent) onEvent(kind, e);
    return (handles & kind) != 0;
  }
};

// A scene with one overlay canvas (headless viewport: screen = canvas pixels, scale 1).
class UiInputTest : public ::testing::Test {
 protected:
  UiInputTest() : canvas(CreateCanvas(scene, "canvas")), input(Input::Of(scene)) {}

  // A UI object at `pos` (canvas pixels, centre) of `size`; a hit box when `hit`, and a probe.
  GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, unsigned handles,
                  bool hit = true) {
    GameObject* o = scene.CreateObject(name, parent ? parent : canvas);
    AddRect(o, {0.5f, 0.5f}, pos, size);
    if (hit) o->AddComponent<HitBox>();
    Probe* p = o->AddComponent<Probe>();
    p->name = name;
    p->log = &log;
    p->handles = handles;
    return o;
  }
  static Probe& ProbeOf(GameObject* o) { return *o->GetComponent<Probe>(); }
  Vec2 Screen(Vec2 canvasPoint) const { return scene.GetViewport().CanvasToScreen(canvasPoint); }
  void Frame() { scene.Tick(1.0f / 60); }
  void Tap(Vec2 canvasPoint) {
    input.PointerDown(0, Screen(canvasPoint));
    input.PointerUp(0, Screen(canvasPoint));
    Frame();
  }

  Scene scene;
  GameObject* canvas;
  Input& input;
  std::vector<std::string> log;
};

}  // namespace zv::testing_input
