// The shared in-round screens of the training games: the head-up display (GameplayPanel with
// txtScore, the clock bar TimerFiller, the pause button btnPause and the how-to-play button), the
// level caption (LevelNumberHolder with txtLevelNumber), the countdown cover (StartTimerPanel with
// Timer3, Timer2, Timer1) and the pause panel (PausePanel: resume, restart, exit). All start
// hidden. Fills the GameManager fields it builds.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

void BuildRoundScreens(GameObject* parent, GameManager& gm);

}  // namespace zv
