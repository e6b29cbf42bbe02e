// The text dump of the active object tree, used by the script's `dump` and the shell's
// --dump-tree. One active object a line, two spaces of indentation per depth, then its name,
// ` text="..."` when it has a UI Text or TextMesh (quotes, backslashes and newlines escaped), then
// ` rect=x,y,w,h`: whole canvas design pixels from the canvas's top-left corner, y down. The rect
// is the box around a UI object's world corners (through the main camera below a world-space
// canvas), or around a world object's sprite or, lacking one, its 2D collider seen through the
// main camera; objects with none of these (or with no camera to see them) have no rect.
// Main thread only.
#pragma once

#include <optional>
#include <ostream>

#include "platform/core/scene.h"

namespace zv {

// Dumps `from` (at depth 0) and its active subtree, or with `from` null the root's children at
// depth 0 and everything active below. An inactive `from` prints nothing.
void DumpTree(Scene& scene, GameObject* from, std::ostream& out);

// The rect shown by the dump, before rounding; empty when the object has none.
std::optional<Rect> DumpRectOf(Scene& scene, const GameObject& object);

}  // namespace zv
