// FillImage: each time its object becomes active, empties `image` (fill amount 0), waits `delay`
// seconds, then grows the fill by the frame time / `fillTime` each frame until it reaches 1 (at
// once when fillTime <= 0). Scaled time: the fill halts while the game is paused. StartAgain
// restarts the same way. Hiding the object stops the fill where it is. Main thread only.
#pragma once

#include "platform/core/object.h"
#include "platform/core/sequence.h"
#include "platform/ui/image.h"

namespace zv {

class FillImage : public Component {
 public:
  float delay = 0;
  float fillTime = 1;
  Ref<Image> image;

  void StartAgain();

 protected:
  void OnEnable() override;

 private:
  Sequence Fill();
  SequenceHandle fill_ = 0;
};

}  // namespace zv
