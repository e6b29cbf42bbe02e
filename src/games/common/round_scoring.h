// The score plumbing of a training-game controller that keeps counters of its own (insects,
// planes, ...): the best updates and the score-data refresh of its round under the keys of its
// game (app/game_descriptor.h key scheme), on the LevelSelection above the controller (else
// LevelSelection::Instance). The game's name is that level selection's, else the hub's open
// training game. Main thread only.
#pragma once

namespace zv {

class Component;
class LevelSelection;

// The level selection of the controller's game, or null.
LevelSelection* RoundSelection(const Component& controller);
// The controller's CurrentGame value (0 when unknown).
int RoundGameName(const Component& controller);

// "BestScore_" + name = `score` when higher than stored.
void UpdateRoundBestScore(const Component& controller, int score);
// "BestStat_" + name = `stat` when higher than stored.
void UpdateRoundBestStat(const Component& controller, int stat);
// The score-data refresh with accuracy right / total × 100 (0 while total is 0).
void RefreshRoundScoreData(const Component& controller, int score, int right, int total);

}  // namespace zv
