// A flattened copy of the scene tree for drawing: every object in tree order (depth first,
// parent before children) with its renderers and the components that shape drawing (canvas,
// rect mask, canvas group) and the scene's cameras, so a frame does not search components.
// Rebuilt by Refresh when the scene's structure version changed; flags that change without a
// structure change (active, enabled, fields) are read by the users each frame. Pointers are
// valid until the next structure change. One per scene (a SceneSystem); main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/scene.h"

namespace zv {

class Camera;
class Canvas;
class CanvasGroup;
class RectMask2D;
class Renderer;

class RenderIndex : public SceneSystem {
 public:
  struct Node {
    GameObject* object = nullptr;
    uint32_t subtreeEnd = 0;     // index one past the node's last descendant
    uint32_t firstRenderer = 0;  // range in Renderers()
    uint32_t rendererEnd = 0;
    Canvas* canvas = nullptr;    // first of each kind on the object, or null
    RectMask2D* mask = nullptr;
    CanvasGroup* group = nullptr;
  };

  explicit RenderIndex(Scene& scene) : SceneSystem(scene) {}
  // The scene's index, brought up to date.
  static RenderIndex& Of(Scene& scene);

  // Rebuilds when the structure changed since the last call; cheap otherwise.
  void Refresh();

  // Node 0 is the scene root.
  const std::vector<Node>& Nodes() const { return nodes_; }
  const std::vector<Renderer*>& Renderers() const { return renderers_; }
  const std::vector<Camera*>& Cameras() const { return cameras_; }  // tree order

  void OnComponentDestroyed(Component&) override { version_ = 0; }  // rebuild before any use

 private:
  void Collect(GameObject* object);

  uint64_t version_ = 0;
  std::vector<Node> nodes_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
};

}  // namespace zv
