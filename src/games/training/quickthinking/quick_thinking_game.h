// The Quick Thinking game's template: the game root (named "QuickThinking") with its
// LevelSelection (start and results screens) and the QuickThinking::Manager controller with its
// GameplayPanel: a card with a 3 × 3 board of round buttons (holders "Holder0".."Holder8", each
// with its "Button" first), kept as laid out under right-to-left languages.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildQuickThinkingGame(GameObject* parent);

}  // namespace zv
