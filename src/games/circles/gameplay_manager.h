// GameplayManager_JoinCircles: completion and what follows it. LevelCompleted (the completion
// check of the game hub) turns a level green once as many nodes are visited as it has blue ones,
// shows the level-complete screen and records the progress (LevelIncrmenent). LoadLevel (next),
// Restartlevel and GenerateNewLevel go through the level hub. Main thread only.
#pragma once

#include "games/circles/event_hubs.h"

namespace zv::circles {

class GameplayManager_JoinCircles : public CirclesComponent {
 public:
  void LevelCompleted();
  // The progress keys of a solved level: the first solution marks it completed, unlocks the
  // level after it and makes that the stored level (level 1 after the last); a replay unlocks and
  // stores the next level the same way; a level solved before, outside replay, stores nothing.
  void LevelIncrmenent();
  void LoadLevel();
  void Restartlevel();
  void ResetGame();
  void GenerateNewLevel(int index);

 protected:
  void Subscribe() override;

 private:
  int LevelCount() const;
};

}  // namespace zv::circles
