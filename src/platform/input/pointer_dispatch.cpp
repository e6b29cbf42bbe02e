/*
 * Runs one handler on the components of an object, or climbs from it until some object handles the
 * event.
 */
#include "platform/input/pointer_dispatch.h"

#include <vector>

namespace zv {

bool SendPointerEvent(GameObject* object, PointerHandler handler, PointerEvent& e) {
  if (!object || !object->ActiveInHierarchy() || object->IsPendingDestroy()) return false;
  const auto& owned = object->Components();
  std::vector<Ref<Component>> targets;
  targets.reserve(owned.size());
  for (const auto& c : owned) targets.emplace_back(c.get());
  bool handled = false;
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled() && (c->*handler)(e)) handled = true;
  }
  return handled;
}

GameObject* BubblePointerEvent(GameObject* from, PointerHandler handler, PointerEvent& e) {
  // The climb ends at an object without a parent, so that root is not offered the event; a null
  // `from` gives null.
  for (Ref<GameObject> o(from); o && o->Parent(); o = o->Parent())
    if (SendPointerEvent(o.Get(), handler, e)) return o.Get();
  return nullptr;
}

}  // namespace zv
