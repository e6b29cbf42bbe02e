// BackKey: the back key (Escape, the phone's back button) closes what is on top, as a player
// expects: the message, the rating prompt, the how-to-play panel, a settings picker, the settings
// panel; in a training game it resumes from the pause panel, pauses a running round, leaves the
// results or the start screen for the hub. While the loading cover shows, or during a round's
// countdown, it does nothing; a game with screens of its own (a puzzle) gets the press through
// the back handler it set (GameHost::SetBackHandler). This is the only code that reads the back
// key for the hub and its games. One per app, next to GameManager. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class BackKey : public Component {
 public:
  // Acts once as for a back-key press; false when nothing was closed or left.
  bool HandleBack();

 protected:
  void Update() override;
  bool UpdateNeedsFrames() const override { return false; }  // acts on key presses only
};

}  // namespace zv
