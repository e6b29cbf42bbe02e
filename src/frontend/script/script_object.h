// How play scripts name objects and read their text. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/scene.h"

namespace zv {

// Resolves `path` with Scene::Find. With `allowInactive`, a "//Name/..." path that matches no
// active object falls back to the first object of that name anywhere (depth first, active or
// not) below which the rest of the path resolves. Null when nothing matches.
GameObject* FindScriptObject(Scene& scene, std::string_view path, bool allowInactive);

// The object's own UI Text or TextMesh raw text (rich tags included); null when it has neither.
const std::string* ObjectText(const GameObject& object);

}  // namespace zv
