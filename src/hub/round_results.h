// The results side of a training round: the score-data refresh that writes the start and results
// screens' texts and bars of a LevelSelection, and the shared steps of a round's end. Texts built
// here are localized (Localize). Bars are 0..100; a value below 11 shows a bar at 10 (the text
// keeps the true value). Main thread only.
#pragma once

#include <optional>
#include <string>

#include "hub/round_records.h"

namespace zv {

class GameObject;
class ISettingsStore;
class LevelSelection;

// right / total × 100; 0 when total is 0.
float AccuracyPercent(int right, int total);
// The percentage rounded to a whole number, followed by "%".
std::string PercentText(float percent);

struct ScoreData {
  ScoreData(int score = 0, float accuracy = 0, std::optional<int> stat = std::nullopt)
      : score(score), accuracy(accuracy), stat(stat) {}
  int score;
  float accuracy;           // percent
  std::optional<int> stat;  // the round's statistic, when the caller has it at hand
};

struct StatDisplay {
  // A stored statistic equal to this means "no result yet" and is shown as "0"
  // (the lower-is-better games start from 5000000).
  std::optional<int> noResultValue;
};

// The score-data refresh: the three bars and their percentages (accuracy, inaccuracy, overview =
// accuracy), "You obtained <score> points!", "Score: <score>", the stored bests on the start and
// results screens, and the pre-finish layer shown only when the score is above 0.
void RefreshScoreData(LevelSelection& selection, const ISettingsStore& store, const RoundKeys& keys,
                      const ScoreData& data, const StatDisplay& stat = {});

// The hub's score text (GameHost::SetRoundScore) = `score`.
void SetHudScore(int score);

// Round-end steps after the best updates and the refresh: records the round's outcome in the
// progress history (GameHost::RecordRound, with the selection's roundOutcome), hides the game's own play panel (may be
// null) and the hub's HUD, shows the results panel with the play-again button (next-level row
// hidden), logs name + "_Completed" (Complete), plays the end sound and vibrates heavily.
void ShowRoundResults(LevelSelection* selection, GameObject* ownGameplayPanel);

// Level-end steps of a game with a level list, after its refresh: records the level in the
// progress history, hides the hub's HUD and level caption, shows the results panel with the
// next-level row (`offerNext`) or else the play-again button, logs name + "_Completed_Level_" +
// (selected level + 1) (Complete), plays the end sound and vibrates heavily.
void ShowLevelResults(LevelSelection* selection, bool offerNext);

}  // namespace zv
