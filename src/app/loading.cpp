/*
 * Starts a coroutine on the component's own object and deactivates it after the delay, if the
 * reference still holds.
 */
#include "app/loading.h"

#include "platform/core/sequence.h"

namespace zv {

namespace {

Sequence HideAfterDelay(Ref<GameObject> object) {
  co_await Wait(Loading::kShowSeconds);
  if (object) object->SetActive(false);
}

}  // namespace

void Loading::Start() { StartSequence(HideAfterDelay(&Object())); }

}  // namespace zv
