// TwistHoles::LevelManager: the controller of Zadod Evozo (CurrentGame TwistHoles, 13), a
// ClockedRound against the 90-second clock. GenGame(delay) deals a puzzle: after `delay` seconds
// (0 for the first, 1 s after a solved one) it replaces the board on display (currentLevel, a
// copy of `puzzleTemplate` under the controller) with a new one kept hidden for 0.1 s, then shows
// it with a deal drawn from the scene's Random and counts it (TotalGames). A solved board scores
// 50 (RightGames + 1, the stat) and deals the next one. ResetData, run by the round end, the
// restart and the exit, stops a deal still under way, so no puzzle of a round shows or counts in
// the next. Keys "BestScore_"/"BestStat_" + "TwistHoles". LevelManager::Instance is set in Awake
// and empties when the controller is destroyed. Main thread only.
#pragma once

#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::TwistHoles {

class LevelManager : public PlayAreaRound {
 public:
  static Ref<LevelManager> Instance;
  static constexpr float kNextPuzzleDelay = 1;
  static constexpr float kHiddenSeconds = 0.1f;

  Template puzzleTemplate;        // one board (its root carries a TwistHoles::Manager)
  Ref<GameObject> currentLevel;   // the board on display
  int Score = 0;
  int TotalGames = 0;
  int RightGames = 0;

  void GenerateGame(float delay);
  // The deal under way (waiting or hidden).
  bool Dealing() const { return dealing_ != 0; }
  void ResetData() override;
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();

  int TableOrder() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void BeginPlay() override { GenerateGame(0); }
  void EndRound() override;

 private:
  Sequence GenGame(float delay);
  void Solved();
  SequenceHandle dealing_ = 0;
};

}  // namespace zv::TwistHoles
