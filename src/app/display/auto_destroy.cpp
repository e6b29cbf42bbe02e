/*
 * Schedules the removal of its own object through a delayed Invoke.
 */
#include "app/display/auto_destroy.h"

#include "platform/core/scene.h"

namespace zv {

void AutoDestroy::Start() {
  Invoke("AutoDestroy", delay, [this] { Destroy(ObjectPtr()); });
}

}  // namespace zv
