/*
 * Searches the render index for the UI object under a point and falls back to the physics world
 * when no UI is hit. The index is a flat node array in which a node's descendants fill the range
 * from the next index to its `subtreeEnd`. Overlay canvases are gathered and sorted first, then
 * each is walked depth first, front to back, and the first hit ends the search.
 */
#include "platform/input/pointer_raycast.h"

#include <algorithm>
#include <vector>

#include "platform/core/rect_transform.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/render/rect_bounds.h"
#include "platform/render/rect_mask.h"
#include "platform/render/render_index.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace zv {

namespace {

using Node = RenderIndex::Node;

bool Live(const Component* c) { return c && c->Enabled() && !c->IsPendingDestroy(); }

bool StopsRaycasts(const Node& n) { return Live(n.group) && !n.group->blocksRaycasts; }

// The padded mask rect in canvas units, as the draw-list builder clips with it.
bool InsideMask(const Node& n, Vec2 p) {
  if (!Live(n.mask) || !n.object->Rect()) return true;
  Rect r = n.object->Rect()->LocalRect();
  // Padding is capped at half the shorter side so the rect cannot turn inside out: on a 100 by 40
  // rect, a padding of 30 becomes 20 and leaves 60 by 0.
  float pad = std::min(n.mask->padding, std::min(r.w, r.h) * 0.5f);
  r = {r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad};
  return TransformRectBounds(n.object->WorldMatrix(), r).Contains(p);
}

class UiRaycast {
 public:
  UiRaycast(const RenderIndex& index, Vec2 point)
      : nodes_(index.Nodes()), renderers_(index.Renderers()), point_(point) {}

  // Overlay canvases in hit order (topmost first).
  std::vector<uint32_t> Canvases() {
    std::vector<uint32_t> out;
    CollectCanvases(0, out);
    std::sort(out.begin(), out.end(), [&](uint32_t a, uint32_t b) {
      int sa = nodes_[a].canvas->sortingOrder, sb = nodes_[b].canvas->sortingOrder;
      // Node indices are unique, so the tie-break makes the order total and the result repeatable.
      return sa != sb ? sa > sb : a > b;
    });
    return out;
  }

  // Reverse paint order: later siblings and children before their parent.
  GameObject* Visit(uint32_t i) {
    const Node& n = nodes_[i];
    if (!n.object->ActiveInHierarchy() || n.object->IsPendingDestroy() || StopsRaycasts(n)) return nullptr;
    if (InsideMask(n, point_)) {
      // All levels of the recursion share `stack_`: this level's children lie from `base` up, and
      // a deeper call restores the size before it returns. `subtreeEnd` only leads forward to the
      // next sibling, so the children are pushed first and then read backwards. Indices are used
      // because a push may reallocate the vector.
      size_t base = stack_.size();
      for (uint32_t c = i + 1; c < n.subtreeEnd; c = nodes_[c].subtreeEnd) stack_.push_back(c);
      for (size_t k = stack_.size(); k-- > base;) {
        if (GameObject* hit = Visit(stack_[k])) {
          stack_.resize(base);
          return hit;
        }
      }
      stack_.resize(base);
    }
    // Tested after the children, which paint over it, and outside the mask test: a mask clips what
    // lies below its object, not the object's own renderers.
    for (uint32_t r = n.firstRenderer; r < n.rendererEnd; ++r) {
      const Renderer* rend = renderers_[r];
      if (rend->IsActiveAndEnabled() && rend->RaycastTarget() && rend->HitTest(point_)) return n.object;
    }
    return nullptr;
  }

 private:
  void CollectCanvases(uint32_t i, std::vector<uint32_t>& out) {
    const Node& n = nodes_[i];
    if (!n.object->ActiveInHierarchy() || n.object->IsPendingDestroy() || StopsRaycasts(n)) return;
    if (n.canvas && !n.canvas->IsPendingDestroy() && !n.canvas->worldSpace) {
      // This also applies when the canvas is disabled, so canvases nested in it are not collected
      // either.
      if (n.canvas->Enabled()) out.push_back(i);
      return;  // a canvas nested in an overlay canvas is part of it
    }
    for (uint32_t c = i + 1; c < n.subtreeEnd; c = nodes_[c].subtreeEnd) CollectCanvases(c, out);
  }

  const std::vector<Node>& nodes_;
  const std::vector<Renderer*>& renderers_;
  Vec2 point_;
  std::vector<uint32_t> stack_;
};

}  // namespace

GameObject* RaycastUI(Scene& scene, Vec2 canvasPoint) {
  UiRaycast ray(RenderIndex::Of(scene), canvasPoint);
  for (uint32_t canvas : ray.Canvases())
    if (GameObject* hit = ray.Visit(canvas)) return hit;
  return nullptr;
}

GameObject* RaycastWorld(Scene& scene, Vec2 screenPoint) {
  Physics2D* physics = scene.FindSystem<Physics2D>();
  if (!physics) return nullptr;
  Camera* cam = Camera::Main(scene);
  if (!cam) return nullptr;
  for (Collider2D* c : physics->OverlapPointAll(cam->ScreenToWorld(screenPoint)))
    if (c && c->IsActiveAndEnabled()) return c->ObjectPtr();
  return nullptr;
}

PointerHit RaycastPointer(Scene& scene, Vec2 screenPoint) {
  if (GameObject* ui = RaycastUI(scene, scene.GetViewport().ScreenToCanvas(screenPoint))) return {ui, true};
  return {RaycastWorld(scene, screenPoint), false};
}

}  // namespace zv
