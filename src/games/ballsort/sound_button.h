// zuballsort::SoundButton: ball sort's own sound switch. Clicking flips "IsSoundEnable" between 1
// and 0 (read with default 1) and shows `onImage` or `offImage` to match; the images follow the
// stored value whenever the button becomes active. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv::zuballsort {

class SoundButton : public Component {
 public:
  Ref<GameObject> onImage, offImage;

  void OnClick();
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

// A round sound button named "SoundButton" with the two icons as children "On" and "Off".
SoundButton* CreateSoundButton(GameObject* parent, Vec2 anchor, Vec2 pos, float diameter);

}  // namespace zv::zuballsort
