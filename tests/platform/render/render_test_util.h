// Helpers shared by the render tests: a minimal UI renderer and readable views of a draw list.
#pragma once

#include <string>
#include <vector>

#include "platform/core/rect_transform.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/visual.h"

namespace zv::render_test {

// Draws its rect as a sprite item named after its object, so lists read as names.
class TestBox : public Renderer {
 public:
  void Emit(DrawContext& ctx) const override {
    Visual::MakeSprite(Object().Name()).Emit(ctx, Object().Rect()->LocalRect());
  }
};

inline GameObject* AddBox(Scene& scene, const std::string& name, GameObject* parent, Vec2 position,
                          Vec2 size = {100, 100}) {
  GameObject* o = scene.CreateObject(name, parent);
  AddRect(o, {0.5f, 0.5f}, position, size);
  o->AddComponent<TestBox>();
  return o;
}

// One word per item: the sprite name, or push/pop/line/shape.
inline std::vector<std::string> Names(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawItem& it : list.items) {
    switch (it.kind) {
      case DrawKind::Sprite: out.push_back(it.sprite); break;
      case DrawKind::PushClip: out.push_back("push"); break;
      case DrawKind::PopClip: out.push_back("pop"); break;
      case DrawKind::Line: out.push_back("line"); break;
      default: out.push_back("shape"); break;
    }
  }
  return out;
}

}  // namespace zv::render_test
