/*
 * Runs each live text's own best fit under the common cap, then gives all of them the smallest
 * result as their cap.
 */
#include "platform/ui/shared_best_fit.h"

#include <algorithm>

namespace zv {

void SharedBestFit::FitNow() {
  std::vector<Seen> now;
  now.reserve(texts.size());
  for (const Ref<Text>& t : texts)
    if (const Text* text = t.Get()) now.push_back({text->GetText(), text->LocalRect().Size(), text->TextScale()});
  if (now == seen_ && maxSeen_ == maxFontSize) return;
  seen_ = std::move(now);
  maxSeen_ = maxFontSize;
  float shared = maxFontSize;
  for (const Ref<Text>& t : texts) {
    if (Text* text = t.Get()) {
      text->bestFit = true;
      // Undoes the previous pass's shared cap; without this the texts could shrink but not grow
      // back.
      text->maxFontSize = maxFontSize;
      shared = std::min(shared, text->DrawnFontSize() / text->TextScale());
    }
  }
  // In unscaled units: the texts' larger-text scale applies on top of maxFontSize.
  for (const Ref<Text>& t : texts)
    if (Text* text = t.Get()) text->maxFontSize = shared;
}

}  // namespace zv
