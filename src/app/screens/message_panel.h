// The one-line message panel (GameManager::MessagePanel with MessageText and an OK button bound to
// HideMessage), hidden at first. Fills the GameManager fields it builds.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

void BuildMessagePanel(GameObject* parent, GameManager& gm);

}  // namespace zv
