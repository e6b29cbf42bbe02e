/*
 * Runs one coroutine from Start that activates four objects in order with two pauses; an unset
 * reference is skipped but its pause still elapses.
 */
#include "app/initialization.h"

#include "platform/core/sequence.h"

namespace zv {

namespace {

void Show(const Ref<GameObject>& object) {
  if (object) object->SetActive(true);
}

Sequence StartUp(Initialization* init) {
  Show(init->mainmenu);
  co_await Wait(0.1f);
  Show(init->remote);
  co_await Wait(0.5f);
  Show(init->firstAnalytics);
  Show(init->secondAnalytics);
}

}  // namespace

void Initialization::Start() { StartSequence(StartUp(this)); }

}  // namespace zv
