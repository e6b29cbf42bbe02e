/*
 * Drives the star objects and keeps the two buttons mutually exclusive while a rating is shown.
 */
#include "app/rate_us_star_handler.h"

#include "app/shown.h"

namespace zv {

namespace {

// Compared with a number of stars, not an index: target 2 offers feedback, target 3 rating.
constexpr int kLowestRateUsTarget = 3;

}  // namespace

void RateUsStarHandler::EnableStars(int target) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (GameObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < target);
  const bool feedback = target < kLowestRateUsTarget;
  SetShown(_feedbackBtn, feedback);
  SetShown(_rateUsBtn, !feedback);
}

void RateUsStarHandler::AskLater() {
  for (const Ref<GameObject>& star : stars)
    if (GameObject* s = star.Get()) s->SetActive(false);
  SetShown(_feedbackBtn, false);
  SetShown(_rateUsBtn, false);
}

}  // namespace zv
