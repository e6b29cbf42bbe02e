// VolumeManager: a stand-alone mute button. When it first becomes active it takes `v` from the
// audio service's global volume and shows its first child (the "muted" mark) when that is 0.
// btnSound (click sound) flips `v` between 0 and 1 (any non-zero value becomes 0) and the mark with
// it. Every frame the global volume is set to `v`. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class VolumeManager : public Component {
 public:
  float v = 1;

  void btnSound();

 protected:
  void Start() override;
  void Update() override;
  bool UpdateNeedsFrames() const override { return false; }  // `v` changes on taps only

 private:
  void ShowMutedMark();
};

}  // namespace zv
