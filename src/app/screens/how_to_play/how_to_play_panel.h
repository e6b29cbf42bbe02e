// Builds one how-to-play panel: a modal card (theme::CreateModal) named after the game's entry of
// HowToPlayPanelNames(), holding the game's emoji badge and title, its animated illustration
// "TutorialAnim", the instruction lines as translated labels, a replay button (replayAnimation)
// and a close button (btnHowToPlay), both calling GameManager::Instance. The panel is returned
// active; the caller hides it. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv::howto {

// `game` is a CurrentGame value 1..24; null for any other value.
GameObject* BuildHowToPlayPanel(GameObject* parent, int game);

}  // namespace zv::howto
