// RateButtonManager: one star of the rating panel (click sound on tap). The five stars are children of one parent, in
// star order, each with an Image; `btnID` is this star's position (0..4). btnRate fills stars 0..btnID
// with GameManager::StarOnImg and empties the rest with StarOffImg, then 1 s later (scaled time)
// opens the feedback mail (stars 1-3, Feedback) or the store page (stars 4-5, ToLink) and hides the
// rating panel. A later tap on any star replaces a follow-up that is still pending. Main thread.
#pragma once

#include "platform/core/object.h"

namespace zv {

class RateButtonManager : public Component {
 public:
  static constexpr float kFollowUpDelay = 1.0f;

  int btnID = 0;

  void btnRate();
  void Feedback();  // GameManager::btnFeedback
  void ToLink();    // GameManager::btnOpenUrl(store page link)

 private:
  void CancelPendingFollowUps();
};

}  // namespace zv
