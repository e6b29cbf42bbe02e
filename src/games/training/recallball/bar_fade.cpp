/*
 * Runs and undoes the fade of the Graphic on the same object.
 */
#include "games/training/recallball/bar_fade.h"

#include "platform/ui/graphic.h"

namespace zv::RecallTheBall {

void BarFade::Play() {
  auto* picture = GetComponent<Graphic>();
  if (!picture) return;
  fade_.Kill();
  fade_ = Tween::FadeTo(picture, 0, kSeconds);
}

void BarFade::Stop() {
  // Killed first, so a running fade cannot overwrite the alpha restored below.
  fade_.Kill();
  if (auto* picture = GetComponent<Graphic>()) {
    Color c = picture->color;
    c.a = 1;
    picture->color = c;
    picture->SetEnabled(true);
  }
}

}  // namespace zv::RecallTheBall
