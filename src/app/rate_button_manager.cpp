/*
 * Handles a tap on a rating star in two stages: it repaints the row at once, then schedules one
 * delayed follow-up that picks feedback or the store by star index.
 */
#include "app/rate_button_manager.h"

#include "app/build_settings.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "platform/ui/image.h"

namespace zv {

namespace {

constexpr const char* kFollowUp = "RateFollowUp";
// Compared with the zero-based btnID: 0..2 lead to feedback, 3 and 4 to the store.
constexpr int kLowestStoreStar = 3;

void HideRatePanel(GameManager& gm) {
  if (gm.RatePanel) gm.RatePanel->SetActive(false);
}

}  // namespace

void RateButtonManager::btnRate() {
  PlayClickSound();
  GameManager* gm = GameManager::Instance.Get();
  if (GameObject* stars = Object().Parent(); stars && gm) {
    for (size_t i = 0; i < stars->ChildCount(); ++i)
      if (auto* image = stars->Child(i)->GetComponent<Image>())
        image->SetVisual(static_cast<int>(i) <= btnID ? gm->StarOnImg : gm->StarOffImg);
  }
  // Each star schedules the follow-up on itself, so the whole row is cancelled before a new one is
  // set; otherwise two quick taps could open both targets.
  CancelPendingFollowUps();
  if (btnID < kLowestStoreStar)
    Invoke(kFollowUp, kFollowUpDelay, [this] { Feedback(); });
  else
    Invoke(kFollowUp, kFollowUpDelay, [this] { ToLink(); });
}

void RateButtonManager::Feedback() {
  // Looked up again because the manager may be gone after the delay.
  if (GameManager* gm = GameManager::Instance.Get()) {
    gm->btnFeedback();
    HideRatePanel(*gm);
  }
}

void RateButtonManager::ToLink() {
  if (GameManager* gm = GameManager::Instance.Get()) {
    gm->btnOpenUrl(build_settings::StoreUrl());
    HideRatePanel(*gm);
  }
}

void RateButtonManager::CancelPendingFollowUps() {
  GameObject* stars = Object().Parent();
  if (!stars) {
    CancelInvoke(kFollowUp);
    return;
  }
  for (GameObject* star : stars->Children())
    if (auto* other = star->GetComponent<RateButtonManager>()) other->CancelInvoke(kFollowUp);
}

}  // namespace zv
