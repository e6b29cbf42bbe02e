// The rating panel (GameManager::RatePanel): a title, five RateButtonManager stars (children of
// one parent "Stars", in star order, named Star1..Star5), a feedback button (btnFeedback) and a
// close button; hidden at first. Sets GameManager::StarOnImg/StarOffImg.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

void BuildRatePanel(GameObject* parent, GameManager& gm);

}  // namespace zv
