#include "platform/render/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/rect_transform.h"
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

// A world renderer with what drawing needs from its object, copied while the walk touches the
// object anyway so the per-camera passes do not.
struct WorldEntry {
  int sortingOrder;
  float z;
  uint32_t order;  // position in collection (tree) order
  int layer;
  float alpha;
  const Renderer* renderer;
  Affine2 world;
};

struct Ordered {
  double key;
  uint32_t order;
  bool operator<(const Ordered& o) const { return key != o.key ? key < o.key : order < o.order; }
};

struct PaintsBefore {
  bool operator()(const WorldEntry& p, const WorldEntry& q) const {
    if (p.sortingOrder != q.sortingOrder) return p.sortingOrder < q.sortingOrder;
    if (p.z != q.z) return p.z > q.z;
    return p.order < q.order;
  }
};

// Scratch memory of the builder, kept per scene so frames do not allocate.
class DrawListScratch : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;
  std::vector<WorldEntry> world;   // this frame's world renderers in tree order
  std::vector<WorldEntry> sorted;  // the same in paint order
  std::vector<uint32_t> lastPaintOrder;  // collection positions of last frame's paint order
  std::vector<Ordered> cameras;   // key: depth, order: index in RenderIndex::Cameras()
  std::vector<Ordered> canvases;  // key: sortingOrder, order: node index
};

bool UsableCanvas(const Canvas* c) { return c && !c->IsPendingDestroy(); }

float GroupAlpha(const CanvasGroup* g) {
  return g && g->Enabled() && !g->IsPendingDestroy() ? g->alpha : 1.0f;
}

bool InCullingMask(uint32_t mask, int layer) {
  return layer < 0 || layer > 31 || (mask >> layer) & 1u;
}

class Builder {
 public:
  Builder(Scene& scene, DrawList& out)
      : index_(RenderIndex::Of(scene)), nodes_(index_.Nodes()), scratch_(scene.System<DrawListScratch>()),
        viewport_(scene.GetViewport()), out_(out) {
    screen_ = {0, 0, static_cast<float>(viewport_.screenWidth), static_cast<float>(viewport_.screenHeight)};
  }

  void Run(Scene& scene) {
    out_.Clear();  // keeps the capacity of earlier frames
    Camera* main = Camera::Main(scene);
    out_.clearColor = main && main->clearBackground ? main->backgroundColor : DrawList{}.clearColor;
    out_.screenSize = {screen_.w, screen_.h};
    Vec2 offset = viewport_.Offset();
    float s = viewport_.Scale();
    const Vec2 canvas = viewport_.CanvasSize();
    out_.canvasArea = {offset.x, offset.y, canvas.x * s, canvas.y * s};

    scratch_.world.clear();
    scratch_.canvases.clear();
    CollectWorld(0, 1.0f);
    SortWorld();
    DrawCameras();
    DrawCanvases();
  }

 private:
  // Walks the world part of the tree: records world renderers and the overlay canvases.
  void CollectWorld(uint32_t i, float alpha) {
    const Node& n = nodes_[i];
    if (!n.object->ActiveInHierarchy()) return;
    if (UsableCanvas(n.canvas) && !n.canvas->worldSpace) {
      if (n.canvas->Enabled()) scratch_.canvases.push_back({static_cast<double>(n.canvas->sortingOrder), i});
      return;
    }
    alpha *= GroupAlpha(n.group);
    const auto& renderers = index_.Renderers();
    if (n.firstRenderer != n.rendererEnd) {
      const GameObject& o = *n.object;
      float z = o.Position().z;
      if (std::isnan(z)) z = 0;  // keeps the sort's ordering strict
      for (uint32_t r = n.firstRenderer; r < n.rendererEnd; ++r) {
        const Renderer* rd = renderers[r];
        if (!rd->IsActiveAndEnabled()) continue;
        uint32_t order = static_cast<uint32_t>(scratch_.world.size());
        scratch_.world.push_back({rd->sortingOrder, z, order, o.Layer(), alpha, rd, o.WorldMatrix()});
      }
    }
    for (uint32_t c = i + 1; c < n.subtreeEnd; c = nodes_[c].subtreeEnd) CollectWorld(c, alpha);
  }

  // Paint order changes rarely between frames: last frame's permutation is tried first and the
  // full sort runs only when it no longer fits.
  void SortWorld() {
    const auto& world = scratch_.world;
    auto& sorted = scratch_.sorted;
    auto& last = scratch_.lastPaintOrder;
    sorted.clear();
    if (last.size() == world.size()) {
      for (uint32_t i : last) sorted.push_back(world[i]);
      if (std::is_sorted(sorted.begin(), sorted.end(), PaintsBefore{})) return;
    }
    sorted.assign(world.begin(), world.end());
    std::sort(sorted.begin(), sorted.end(), PaintsBefore{});
    last.clear();
    for (const WorldEntry& e : sorted) last.push_back(e.order);
  }

  void DrawCameras() {
    const auto& cams = index_.Cameras();
    auto& order = scratch_.cameras;
    order.clear();
    for (uint32_t i = 0; i < cams.size(); ++i)
      if (cams[i]->IsActiveAndEnabled()) order.push_back({std::isnan(cams[i]->depth) ? 0.0 : cams[i]->depth, i});
    std::sort(order.begin(), order.end());
    for (const Ordered& o : order) {
      const Camera& cam = *cams[o.order];
      worldToScreen_ = cam.WorldToScreenMatrix();
      for (const WorldEntry& e : scratch_.sorted)
        if (InCullingMask(cam.cullingMask, e.layer)) Emit(*e.renderer, worldToScreen_ * e.world, e.alpha, screen_);
    }
  }

  void DrawCanvases() {
    auto& canvases = scratch_.canvases;
    std::sort(canvases.begin(), canvases.end());
    worldToScreen_ = CanvasToScreenMatrix(viewport_);
    for (const Ordered& c : canvases) {
      const GameObject* parent = nodes_[c.order].object->Parent();
      DrawUi(c.order, parent ? CanvasGroup::EffectiveAlpha(*parent) : 1.0f, screen_);
    }
  }

  void DrawUi(uint32_t i, float alpha, Rect clip) {
    const Node& n = nodes_[i];
    if (!n.object->ActiveInHierarchy()) return;
    alpha *= GroupAlpha(n.group);
    Affine2 toScreen = worldToScreen_ * n.object->WorldMatrix();
    bool clipped = false;
    if (n.mask && n.mask->Enabled() && !n.mask->IsPendingDestroy() && n.object->Rect()) {
      Rect r = n.object->Rect()->LocalRect();
      float pad = std::min(n.mask->padding, std::min(r.w, r.h) * 0.5f);
      r = {r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad};
      clip = IntersectRects(clip, TransformRectBounds(toScreen, r));
      if (clip.w <= 0 || clip.h <= 0) return;  // nothing below can show
      AddClipItem(DrawKind::PushClip, toScreen, clip);
      clipped = true;
    }
    const auto& renderers = index_.Renderers();
    for (uint32_t r = n.firstRenderer; r < n.rendererEnd; ++r) {
      if (renderers[r]->IsActiveAndEnabled()) Emit(*renderers[r], toScreen, alpha, clip);
    }
    for (uint32_t c = i + 1; c < n.subtreeEnd; c = nodes_[c].subtreeEnd) DrawUi(c, alpha, clip);
    if (clipped) AddClipItem(DrawKind::PopClip, toScreen, clip);
  }

  // Emits `r` unless its screen box is known to lie outside `clip`.
  void Emit(const Renderer& r, const Affine2& localToScreen, float alpha, const Rect& clip) {
    DrawContext ctx{localToScreen, alpha, &out_, worldToScreen_};
    Rect bounds;
    if (r.ScreenBounds(ctx, bounds) && !RectsOverlap(bounds, clip)) return;
    r.Emit(ctx);
  }

  void AddClipItem(DrawKind kind, const Affine2& localToScreen, const Rect& clip) {
    DrawContext ctx{localToScreen, 1.0f, &out_, worldToScreen_};
    ctx.Add(kind).clip = clip;
  }

  const RenderIndex& index_;
  const std::vector<Node>& nodes_;
  DrawListScratch& scratch_;
  const Viewport& viewport_;
  DrawList& out_;
  Affine2 worldToScreen_;  // of the camera or canvas being drawn
  Rect screen_;
};

}  // namespace

Affine2 CanvasToScreenMatrix(const Viewport& vp) {
  float s = vp.Scale();
  Vec2 off = vp.Offset();
  const Vec2 canvas = vp.CanvasSize();
  return {s, 0, 0, -s, off.x + canvas.x * 0.5f * s, off.y + canvas.y * 0.5f * s};
}

void BuildDrawList(Scene& scene, DrawList& out) { Builder(scene, out).Run(scene); }

}  // namespace zv
