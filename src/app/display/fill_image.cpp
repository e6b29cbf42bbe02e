/*
 * Runs the fill as a sequence whose handle stays in fill_, so enabling and restarting share one
 * path.
 */
#include "app/display/fill_image.h"

#include "platform/core/scene.h"

namespace zv {

void FillImage::OnEnable() { StartAgain(); }

void FillImage::StartAgain() {
  // Two runs alive together would each add a step and fill the image twice as fast.
  StopSequence(fill_);
  fill_ = 0;
  if (Image* target = image.Get()) target->SetFillAmount(0);
  if (IsActiveAndEnabled()) fill_ = StartSequence(Fill());
}

Sequence FillImage::Fill() {
  if (delay > 0) co_await Wait(delay);
  for (;;) {
    Image* target = image.Get();
    if (!target) co_return;
    // With fillTime 2, a frame of 0.5 s adds 0.25.
    const float step = fillTime > 0 ? GetScene().DeltaTime() / fillTime : 1.0f;
    target->SetFillAmount(target->GetFillAmount() + step);
    if (target->GetFillAmount() >= 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace zv
