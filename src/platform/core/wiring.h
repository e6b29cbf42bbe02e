// Wiring checks: a builder whose template must fill a field or find an object says so with
// Require; a missing one is reported where the scene is built, naming the owner (the game) and the
// field, instead of being skipped silently. The report is an error line in the log and a call of
// the installed failure handler (tests install one that fails the running test). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"

namespace zv {

// Called with `owner: required "field" is missing`; an empty handler only logs.
using WiringFailureHandler = std::function<void(const std::string& message)>;
// Installs `handler` and returns the one it replaces.
WiringFailureHandler SetWiringFailureHandler(WiringFailureHandler handler);

void ReportMissingWiring(std::string_view owner, std::string_view field);

// `object`, reported as missing first when it is null.
template <class T>
T* Require(T* object, std::string_view owner, std::string_view field) {
  if (!object) ReportMissingWiring(owner, field);
  return object;
}

template <class T>
T* Require(const Ref<T>& ref, std::string_view owner, std::string_view field) {
  return Require(ref.Get(), owner, field);
}

}  // namespace zv
