// Showing and hiding objects held by weak reference: a dead or empty reference is left alone.
#pragma once

#include <concepts>

#include "platform/core/object.h"

namespace zv {

inline void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// The object a component sits on.
template <std::derived_from<Component> C>
void SetShown(const Ref<C>& component, bool shown) {
  if (C* c = component.Get()) c->Object().SetActive(shown);
}

// Active itself (its parents may still hide it).
inline bool IsShown(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }

// Active with all its parents.
inline bool IsShownInHierarchy(const Ref<GameObject>& object) {
  return object && object->ActiveInHierarchy();
}

}  // namespace zv
