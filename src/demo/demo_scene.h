// The runtime demo shown by the interim `zorvex` program: world shapes under a camera, a line, a
// looping tween and a canvas with a title, a counter and a button.
#pragma once

#include "platform/core/scene.h"

namespace zv::demo {

void BuildDemoScene(Scene& scene);

}  // namespace zv::demo
