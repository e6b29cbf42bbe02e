/*
 * Prints active objects depth first as indented lines and works out the rectangle shown for each.
 * DumpTree picks the starting objects, DumpSubtree recurses, and PrintObject writes one line with
 * the result of DumpRectOf. Every rectangle ends in TopLeftBounds, which boxes canvas points;
 * shapes in world space first pass through the main camera in CameraBounds.
 */
#include "frontend/script/tree_dump.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frontend/script/script_object.h"
#include "frontend/script/script_text.h"
#include "platform/core/rect_transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace zv {

namespace {

// The top-left canvas box around `count` canvas points (y up, centre origin).
Rect TopLeftBounds(const Viewport& viewport, const Vec2* canvasPoints, int count) {
  // The box starts inside out so that the first point replaces both corners. `count` must be at
  // least 1, or these extremes remain in the result.
  constexpr float kBig = std::numeric_limits<float>::max();
  Vec2 lo{kBig, kBig}, hi{-kBig, -kBig};
  for (int i = 0; i < count; ++i) {
    // Converted before comparing, because y changes direction between the two coordinate systems.
    Vec2 p = viewport.CanvasToTopLeft(canvasPoints[i]);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Four world points seen through the camera.
Rect CameraBounds(const Camera& camera, const Vec2 world[4]) {
  Vec2 canvas[4];
  for (int i = 0; i < 4; ++i) canvas[i] = camera.WorldToCanvas(world[i]);
  return TopLeftBounds(camera.GetScene().GetViewport(), canvas, 4);
}

Rect CameraBounds(const Camera& camera, const Rect& world) {
  // All four corners are passed, so the box still encloses the shape if the camera's mapping turns
  // it.
  const Vec2 corners[4] = {{world.x, world.y}, {world.x, world.y + world.h},
                           {world.x + world.w, world.y + world.h}, {world.x + world.w, world.y}};
  return CameraBounds(camera, corners);
}

void PrintObject(Scene& scene, const GameObject& object, int depth, std::ostream& out) {
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.Name();
  if (const std::string* text = ObjectText(object)) out << " text=\"" << EscapeText(*text) << '"';
  // Each number is rounded on its own, so x + w can differ from the rounded right edge: x = 0.4
  // and w = 0.4 print as 0 and 0, though the edge at 0.8 rounds to 1.
  if (std::optional<Rect> r = DumpRectOf(scene, object))
    out << " rect=" << std::lround(r->x) << ',' << std::lround(r->y) << ',' << std::lround(r->w) << ','
        << std::lround(r->h);
  out << '\n';
}

void DumpSubtree(Scene& scene, const GameObject& object, int depth, std::ostream& out) {
  // Stops the recursion as well, so nothing below an inactive object is visited.
  if (!object.ActiveInHierarchy()) return;
  PrintObject(scene, object, depth, out);
  for (size_t i = 0; i < object.ChildCount(); ++i) DumpSubtree(scene, *object.Child(i), depth + 1, out);
}

}  // namespace

std::optional<Rect> DumpRectOf(Scene& scene, const GameObject& object) {
  // A RectTransform with no canvas above it falls through to the sprite and collider checks.
  if (const RectTransform* rect = object.Rect()) {
    if (const Canvas* canvas = CanvasAbove(object)) {
      Vec2 corners[4];
      rect->WorldCorners(corners);
      // Without a world-space canvas the corners are already canvas points, so no camera is
      // needed.
      if (!canvas->worldSpace) return TopLeftBounds(scene.GetViewport(), corners, 4);
      if (const Camera* camera = Camera::Main(scene)) return CameraBounds(*camera, corners);
      return std::nullopt;
    }
  }
  const Camera* camera = Camera::Main(scene);
  if (!camera) return std::nullopt;
  if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) return CameraBounds(*camera, sprite->Bounds());
  if (const Collider2D* collider = object.GetComponent<Collider2D>()) return CameraBounds(*camera, collider->Bounds());
  return std::nullopt;
}

void DumpTree(Scene& scene, GameObject* from, std::ostream& out) {
  if (from) {
    DumpSubtree(scene, *from, 0, out);
    return;
  }
  GameObject* root = scene.Root();
  for (size_t i = 0; i < root->ChildCount(); ++i) DumpSubtree(scene, *root->Child(i), 0, out);
}

}  // namespace zv
