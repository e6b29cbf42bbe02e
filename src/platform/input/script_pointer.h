// Pointer helpers for scripts and tests: where an object sits on the screen, and a tap on it
// fed through Input's normal queue (the press and release are processed at the next frame).
// Main thread only.
#pragma once

#include <optional>

#include "platform/core/scene.h"

namespace zv {

// Screen pixels (y down) of the object's centre: a UI object's rect centre through the canvas
// (or, below a world-space canvas, through the main camera); a world object's position through
// the main camera when it has a Collider2D. Empty for null or inactive objects, objects with
// neither a rect nor a collider, and world objects without a main camera.
std::optional<Vec2> ScreenPointOf(Scene& scene, GameObject* object);

// Queues a press and a release at ScreenPointOf(object) for `pointerId`. False (and nothing is
// queued) when there is no such point or the object is invisible: faded out by its canvas
// groups, outside the screen, or a UI object with no enabled overlay or world canvas above it.
bool TapObject(Scene& scene, GameObject* object, int pointerId = 0);

}  // namespace zv
