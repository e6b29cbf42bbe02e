// Builds what one frame shows from the scene tree, in paint order:
//   1. for each active, enabled camera by ascending depth (ties in tree order): the active,
//      enabled world renderers whose object layer is in the camera's cullingMask, by sortingOrder,
//      then z descending (farther first), then tree order. World renderers are those not below an
//      overlay canvas; a world-space canvas's subtree counts as world.
//   2. for each enabled overlay canvas by ascending sortingOrder (ties in tree order): its
//      subtree depth first, parent before children, later siblings on top (a canvas inside it is
//      part of that tree; a disabled canvas hides its subtree). A RectMask2D wraps
//      its object's subtree in PushClip/PopClip (its rect's screen box within any enclosing clip;
//      masks act on overlay canvases only).
// Inactive objects are skipped with their subtrees, disabled renderers on their own; renderers
// whose ScreenBounds lie outside the screen or the current clip are skipped. Canvas groups
// multiply their alpha into everything below them. Clear colour: the main camera's background
// (when it clears), else the DrawList default.
// `out` is cleared and refilled; reuse it across frames to keep its memory. Main thread only.
#pragma once

#include "platform/core/scene.h"
#include "platform/render/draw_list.h"

namespace zv {

void BuildDrawList(Scene& scene, DrawList& out);

// Canvas design pixels (y up, centre origin) → screen pixels (y down) through the letterbox.
Affine2 CanvasToScreenMatrix(const Viewport& viewport);

}  // namespace zv
