// Shared fixture for the UI tests: a headless scene with an overlay canvas.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace zv::testing_ui {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Time().fixedDeltaTime = 1000;  // no fixed steps
    canvas = CreateCanvas(scene, "Canvas");
  }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) scene.Tick(dt);
  }
  static PointerEvent Drag(Vec2 delta) {
    PointerEvent ev;
    ev.canvasDelta = delta;
    return ev;
  }
  // Drags `target` by `step` per frame for `frames` frames (each drag event followed by a frame).
  void DragFrames(Component* target, Vec2 step, int frames) {
    PointerEvent begin = Drag(step);
    ASSERT_TRUE(target->OnBeginDrag(begin));
    for (int i = 0; i < frames; ++i) {
      PointerEvent ev = Drag(step);
      target->OnDrag(ev);
      Frames(1);
    }
    PointerEvent end;
    target->OnEndDrag(end);
  }
  Scene scene;
  GameObject* canvas = nullptr;
};

}  // namespace zv::testing_ui
