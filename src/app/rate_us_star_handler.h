// RateUsStarHandler: a second star display. EnableStars(target) shows stars 0..target-1 and hides
// the rest, and offers the feedback button for a target below 3, the rate-us button otherwise;
// AskLater hides every star and both buttons. Unset entries are skipped. Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace zv {

class RateUsStarHandler : public Component {
 public:
  std::vector<Ref<GameObject>> stars;
  Ref<Button> _feedbackBtn;
  Ref<Button> _rateUsBtn;

  void EnableStars(int target);
  void AskLater();
};

}  // namespace zv
