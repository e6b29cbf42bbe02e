// The full-screen loading cover (GameManager::LoadingSplash, hidden at first) and the start-up
// splash (an object with a Loading component, shown until the hub appears over it).
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

void BuildLoadingCover(GameObject* parent, GameManager& gm);
GameObject* BuildStartupSplash(GameObject* parent);

}  // namespace zv
