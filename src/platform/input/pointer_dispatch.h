// Delivery of pointer events to components (used by Input). A handler runs only on components
// that are active and enabled (so never on an inactive object or one being destroyed). The
// components of an object are snapshot before the calls, so handlers may add or destroy
// components and objects freely. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

using PointerHandler = bool (Component::*)(PointerEvent&);

// Calls `handler` on every active, enabled component of `object`; true when any returned true.
bool SendPointerEvent(GameObject* object, PointerHandler handler, PointerEvent& e);

// From `from` up its ancestors: calls `handler` on each object until one handles it, and returns
// that object (null when none did).
GameObject* BubblePointerEvent(GameObject* from, PointerHandler handler, PointerEvent& e);

}  // namespace zv
