// Conversions between the spaces of UI objects. Overlay canvas objects live at the world origin,
// so pointer canvas positions and deltas are world positions and vectors of UI objects.
#pragma once

#include "platform/core/object.h"

namespace zv {

// The rect of `of` (its rect transform's local rect; empty without one) as an axis-aligned box
// in the local space of `space`.
Rect RectInSpace(const GameObject& of, const GameObject& space);
// A world vector expressed in `space`'s local units, and back.
Vec2 WorldToLocalVector(const GameObject& space, Vec2 v);
Vec2 LocalToWorldVector(const GameObject& space, Vec2 v);
// Component `axis` (0: x, 1: y) of a vector, and setting it.
inline float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace zv
