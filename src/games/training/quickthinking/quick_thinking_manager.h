// QuickThinking::Manager: the controller of Quick Thinking (CurrentGame QuickThinking, 6), a
// ClockedRound against the 90-second clock. Exactly one button of allButtons (each holder's first
// child carries its ButtonManager) is lit while the round runs:
//   ActivateRandomButton: the button drawn by the rules (rules/quick_thinking_rules.h) lights with
//   the tier of the current TotalTaps, then TotalTaps + 1 and the score-data refresh. Every lit
//   button counts, tapped or not.
//   Each frame of the running round the lit button's time runs down; when it runs out it goes out
//   and the next one lights at once.
//   ButtonTapped: taps count only while the hub accepts play taps. A lit button: it goes out, the
//   next one lights, +50, RightTaps + 1, the hub's score, the best updates and the refresh, the
//   right sound, a ring bursting from the button and the points rising from the score. An unlit
//   one: the wrong sound and a red flash on it, nothing else.
//   Round end: ResetGame, then the results (which keep the values of the last refresh), gameover.
//   ResetGame: counters 0, clock 90, score "0", GameStarted cleared, every button unlit with no
//   animation, the feedback under the controller destroyed.
// The best statistic is RightTaps; keys "BestScore_"/"BestStat_" + the game's name. Level
// selection shows GameplayPanel (the board) when a round starts, resets on restart, and resets and
// hides the board on exit. Manager::Instance is set in Awake. Main thread only.
#pragma once

#include <vector>

#include "games/training/quickthinking/quick_thinking_button.h"
#include "hub/round_clock.h"

namespace zv::QuickThinking {

class Manager : public ClockedRound {
 public:
  static constexpr int kPointsPerRight = 50;
  static Ref<Manager> Instance;

  std::vector<Ref<GameObject>> allButtons;  // the holders
  Ref<GameObject> GameplayPanel;            // the board
  int Score = 0;
  int TotalTaps = 0;
  int RightTaps = 0;

  void ResetGame();
  void ActivateRandomButton();
  void ButtonTapped(ButtonManager& button);
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();
  // The button of holder `index`, or null.
  ButtonManager* ButtonAt(int index) const;
  // The lit button, or null.
  ButtonManager* LitButton() const;

  int TableOrder() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void BeginPlay() override { ActivateRandomButton(); }
  void EndRound() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;
};

}  // namespace zv::QuickThinking
