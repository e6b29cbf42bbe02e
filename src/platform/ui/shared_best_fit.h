// Best-fit texts that share one size (the steps of a list, the rows of a table): each frame the
// texts are drawn at the largest size at which every one of them fits its own box, no larger than
// maxFontSize (each text's own minFontSize and the readable floor still apply). Worked out again
// only when a text or a box changes. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace zv {

class SharedBestFit : public Component {
 public:
  std::vector<Ref<Text>> texts;
  float maxFontSize = 300;

  // Sizes the texts now (also done every LateUpdate).
  void FitNow();

 protected:
  void LateUpdate() override { FitNow(); }

 private:
  struct Seen {
    std::string text;
    Vec2 box;
    float scale = 1;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen_;
  float maxSeen_ = -1;
};

}  // namespace zv
