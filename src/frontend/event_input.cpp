/*
 * Translates one SDL event at a time into calls on Input, and returns what concerns the window or
 * the program itself, quitting and full screen, as an EventEffect for the caller. Positions are
 * first brought to drawable pixels. The pointer bookkeeping in ids_ lasts between calls, so a
 * release or a move is matched with the press before it.
 */
#include "frontend/event_input.h"

#include <optional>

namespace zv {

namespace {

// Only Tab looks at the modifiers, where either Shift key turns it into BackTab. Keys without a
// navigation meaning give an empty result.
std::optional<NavKey> NavKeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? NavKey::BackTab : NavKey::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return NavKey::Enter;
    case SDLK_BACKSPACE: return NavKey::Backspace;
    case SDLK_LEFT: return NavKey::Left;
    case SDLK_RIGHT: return NavKey::Right;
    case SDLK_UP: return NavKey::Up;
    case SDLK_DOWN: return NavKey::Down;
    default: return std::nullopt;
  }
}

}  // namespace

EventEffect EventInput::Handle(const SDL_Event& e, Input& input, float pixelsPerPoint, int width,
                               int height) {
  EventEffect effect;
  // With 2 pixels per point, a mouse at 270 points lands on pixel 540; a finger at 0.5 on a
  // 1080-pixel width lands there too.
  auto mouse = [&](int x, int y) { return Vec2{x * pixelsPerPoint, y * pixelsPerPoint}; };
  auto finger = [&](float x, float y) { return Vec2{x * width, y * height}; };
  switch (e.type) {
    case SDL_QUIT:
      effect.quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // A press is dropped while the mouse is already held or not free, so no second PointerDown
      // is sent for the same pointer.
      if (ids_.MouseHeld() || !ids_.MouseFree()) break;
      ids_.SetMouseHeld(true);
      input.PointerDown(PointerIds::kMouse, mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Being held is not required, so movement without a pressed button is passed on as well.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !ids_.MouseFree()) break;
      input.PointerMove(PointerIds::kMouse, mouse(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Ignores a release whose press was dropped or already cancelled by a loss of focus.
      if (!ids_.MouseHeld()) break;
      ids_.SetMouseHeld(false);
      input.PointerUp(PointerIds::kMouse, mouse(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
      input.PointerDown(ids_.PressFinger(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (auto id = ids_.FingerId(e.tfinger.fingerId)) input.PointerMove(*id, finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (auto id = ids_.ReleaseFinger(e.tfinger.fingerId)) input.PointerUp(*id, finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL: y > 0 scrolls away from the user (up); steps: y > 0 scrolls down the page.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // A preciseY of 1 gives -1 in normal direction; a flipped event reporting -1 for the same
      // motion also gives -1.
      input.Wheel(mouse(x, y), {e.wheel.preciseX * flip, -e.wheel.preciseY * flip});
      break;
    }
    case SDL_WINDOWEVENT:
      // A window that loses focus mid-press never sees the release: cancel the press.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && ids_.MouseHeld()) {
        // Clearing the hold first means a late button release cannot send PointerUp after the
        // cancel.
        ids_.SetMouseHeld(false);
        input.PointerCancel(PointerIds::kMouse);
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.KeyBack();
      if (e.key.keysym.sym == SDLK_SPACE) input.KeySpace();
      if (e.key.keysym.sym == SDLK_F11) effect.toggleFullscreen = true;
      if (std::optional<NavKey> nav = NavKeyOf(e.key.keysym)) input.KeyNav(*nav);
      break;
    default:
      break;
  }
  return effect;
}

}  // namespace zv
