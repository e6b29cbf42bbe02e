// The demo scene shown until the hub exists: world shapes and a gradient line under a camera,
// and a canvas with texts in English and Arabic, an emoji, a filling ring and a button that
// plays a sound and counts taps (objects "btnTap" and "Counter").
#pragma once

#include "platform/core/scene.h"

namespace zv::demo {

void BuildDemoScene(Scene& scene);

}  // namespace zv::demo
