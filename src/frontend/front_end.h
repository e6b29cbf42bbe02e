// The desktop front end: runs the app's scene in a window or headless, with the real services
// (settings, sound, haptics, network), fonts and drawing, the frame loop, scripted play and the
// tree dump. A window shows once its first screen has settled, redraws only what changed and
// sleeps in the event wait while the scene needs no frame; scripted and headless runs step in
// fixed 1/60 s frames. `build` fills the scene once the services, the viewport and the text measurer are
// in place. Returns the process exit status: 0 success, 1 a failed run or expectation, 2 a
// usage error. Main thread; one front end at a time.
#pragma once

#include <functional>

#include "frontend/command_line.h"
#include "platform/core/scene.h"

namespace zv {

using SceneBuilder = std::function<void(Scene&)>;

int RunFrontEnd(const Options& options, const SceneBuilder& build);

}  // namespace zv
