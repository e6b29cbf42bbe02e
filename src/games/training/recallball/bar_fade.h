// BarFade: the hide animation of a Recall the Ball mirror bar. Play fades the bar's picture out
// over kSeconds (scaled time); Stop ends a fade and shows the picture opaque again.
#pragma once

#include "platform/anim/tween.h"
#include "platform/core/object.h"

namespace zv::RecallTheBall {

class BarFade : public Component {
 public:
  static constexpr float kSeconds = 0.4f;

  void Play();
  void Stop();

 private:
  Tween fade_;
};

}  // namespace zv::RecallTheBall
