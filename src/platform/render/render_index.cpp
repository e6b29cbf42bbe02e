/*
 * Flattens the scene tree into arrays in one recursive walk, repeated only when the stored version
 * differs from the scene's. Of is the way in: it refreshes the scene's index before handing it
 * out. Each node refers to its subtree and its own renderers by index ranges into the shared
 * arrays.
 */
#include "platform/render/render_index.h"

#include "platform/core/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/render/rect_mask.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace zv {

RenderIndex& RenderIndex::Of(Scene& scene) {
  RenderIndex& index = scene.System<RenderIndex>();
  index.Refresh();
  return index;
}

void RenderIndex::Refresh() {
  Scene& scene = GetScene();
  if (version_ == scene.StructureVersion()) return;
  version_ = scene.StructureVersion();
  nodes_.clear();
  renderers_.clear();
  cameras_.clear();
  Collect(scene.Root());
}

void RenderIndex::Collect(GameObject* object) {
  uint32_t self = static_cast<uint32_t>(nodes_.size());
  Node node;
  node.object = object;
  node.firstRenderer = static_cast<uint32_t>(renderers_.size());
  for (const auto& owned : object->Components()) {
    Component* c = owned.get();
    if (c->IsPendingDestroy() || c == object->Rect()) continue;  // the rect is never one of these
    if (auto* r = dynamic_cast<Renderer*>(c)) {
      renderers_.push_back(r);
    } else if (auto* cam = dynamic_cast<Camera*>(c)) {
      cameras_.push_back(cam);
    } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      if (!node.canvas) node.canvas = canvas;
    } else if (auto* mask = dynamic_cast<RectMask2D*>(c)) {
      if (!node.mask) node.mask = mask;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      if (!node.group) node.group = group;
    }
  }
  // Must be taken before the recursion, because children append their renderers to the same array.
  node.rendererEnd = static_cast<uint32_t>(renderers_.size());
  nodes_.push_back(node);
  for (size_t i = 0; i < object->ChildCount(); ++i) Collect(object->Child(i));
  // Goes through the index because the recursion can reallocate nodes_. A node at 3 with two leaf
  // children gets 6, so jumping to subtreeEnd skips the whole subtree.
  nodes_[self].subtreeEnd = static_cast<uint32_t>(nodes_.size());
}

}  // namespace zv
