// SDL events → the runtime's input: the left mouse button and touch fingers become pointers
// (positions in drawable pixels), the mouse wheel and touchpad scrolling become wheel steps at
// the mouse position, Escape and the Android back key the back key; Tab (Shift+Tab), Enter,
// Backspace and the arrows the keys of keyboard play (key repeats are dropped). Mouse events
// that SDL synthesises from touches are ignored (the fingers arrive themselves). Main thread.
#pragma once

#include <SDL.h>

#include "frontend/pointer_ids.h"
#include "platform/input/input.h"

namespace zv {

struct EventEffect {
  bool quit = false;
  bool toggleFullscreen = false;
};

class EventInput {
 public:
  // `pixelsPerPoint` converts window points (mouse) to drawable pixels; `width`/`height` are the
  // drawable size (fingers arrive normalised 0..1).
  EventEffect Handle(const SDL_Event& event, Input& input, float pixelsPerPoint, int width, int height);

 private:
  PointerIds ids_;
};

}  // namespace zv
