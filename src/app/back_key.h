// BackKey: the back key (Escape, the phone's back button) closes what is on top, as a player
// expects: the message, the rating prompt, the how-to-play panel, a settings picker, the settings
// panel; in a training game it resumes from the pause panel, pauses a running round, leaves the
// results or the start screen for the hub. It does nothing during a round's countdown, on the hub
// itself, or in a puzzle game (those handle the key in their own menus, leaving a press alone
// while HubOverlayHoldsBackKey held the frame before: GameHost::HubOverlayShown). This is the one
// place that knows the hub's overlays. One per app, next to GameManager. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

// The message panel, the rating prompt or the loading cover shows: the hub holds the back key.
bool HubOverlayHoldsBackKey(const GameManager& hub);

class BackKey : public Component {
 public:
  // Acts once as for a back-key press; false when nothing was closed or left.
  bool HandleBack();

 protected:
  void Update() override;
};

}  // namespace zv
