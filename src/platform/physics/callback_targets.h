// Internal to the physics systems: delivery of a physics callback to the components of the
// objects involved, safe against callbacks that deactivate, destroy or add things.
#pragma once

#include <functional>

#include "platform/core/object.h"

namespace zv {

// Calls `fn` on every active and enabled component of `object`, then of `extra` when it is set
// and another object. Components are collected first (as Refs); dead ones are skipped, and the
// delivery stops as soon as `stillValid` returns false.
void CallOnActiveComponents(GameObject* object, GameObject* extra, const std::function<bool()>& stillValid,
                            const std::function<void(Component&)>& fn);

}  // namespace zv
