// A renderer that only stores a colour and a fill amount, for tween and animator tests.
#pragma once

#include "platform/render/renderer.h"

namespace zv::testing_anim {

class FakeRenderer : public Renderer {
 public:
  Color color = Color::White();
  float fill = 1;

  void Emit(DrawContext&) const override {}
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  float GetFillAmount() const override { return fill; }
  void SetFillAmount(float f) override { fill = f; }
};

}  // namespace zv::testing_anim
