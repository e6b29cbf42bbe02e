/*
 * Fills the results screen and brings it up at the end of a round. RefreshScoreData reads the
 * bests from the store, so a new best must be written before it is called, and it leaves the
 * round's figures in selection.roundOutcome. ShowRoundResults or ShowLevelResults then records
 * that outcome, clears it and swaps the round's display for the finish panel. The host and the
 * selection may each be absent, and the steps that need them are skipped.
 */
#include "hub/round_results.h"

#include <cmath>
#include <string>

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "hub/level_selection.h"
#include "localization/composed_text.h"
#include "localization/localization_manager.h"
#include "platform/services/settings_store.h"

namespace zv {

namespace {

// Percentages below this are drawn at kBarFloor, so a bar never looks empty. The label keeps the
// real figure: 4 draws the bar at 10 but is written as 4, and 11 is drawn as 11.
constexpr float kBarFloorBelow = 11;
constexpr float kBarFloor = 10;

void SetBar(const Ref<Slider>& bar, const Ref<Text>& label, float percent) {
  if (bar) bar->SetValue(percent < kBarFloorBelow ? kBarFloor : percent);
  if (label) label->SetText(PercentText(percent));
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

float AccuracyPercent(int right, int total) {
  // A round without answers counts as 0 percent and avoids a division by zero. Otherwise 7 right
  // of 8 gives 87.5.
  if (total == 0) return 0;
  return static_cast<float>(right) / static_cast<float>(total) * 100.0f;
}

// Rounds to the nearest whole number, with halves away from zero, so 87.5 is shown as 88.
std::string PercentText(float percent) { return PercentText(std::to_string(std::lround(percent))); }

void RefreshScoreData(LevelSelection& selection, const ISettingsStore& store, const RoundKeys& keys,
                      const ScoreData& data, const StatDisplay& stat) {
  const float accuracy = data.accuracy;
  const float inaccuracy = 100.0f - accuracy;
  SetBar(selection.AccuracySlider, selection.AccurateTextValue, accuracy);
  SetBar(selection.InaccuracySlider, selection.InaccurateTextValue, inaccuracy);
  SetBar(selection.OverviewSlider, selection.OverviewTextValue, accuracy);

  const std::string score = std::to_string(data.score);
  // The parts are joined unshaped and shaped once as a complete line.
  SetText(selection.PrelevelFinishScoreText,
          ShapeForDisplay(LocalizeUnshaped(texts::kYouObtained) + " " +
                          Punctuated(CountPhrase(texts::kPointsCount, score), "!")));
  SetText(selection.FinishScoreText, ShapeForDisplay(Punctuated(LocalizeUnshaped(texts::kScore), ":") + " " + score));

  const std::string bestScore = std::to_string(store.GetInt(keys.bestScore));
  const int storedStat = store.GetInt(keys.bestStat);
  // A stored value equal to noResultValue means no result yet and is shown as 0; with
  // kNoLowerStatYet as that value, 5000000 is never displayed.
  const std::string bestStat =
      std::to_string(stat.noResultValue && storedStat == *stat.noResultValue ? 0 : storedStat);
  SetText(selection.BestScoreStartScreenText, bestScore);
  SetText(selection.FinishBestScoreText, bestScore);
  SetText(selection.BestStatStartScreenText, bestStat);
  SetText(selection.FinishBestStatText, bestStat);

  SetShown(selection.PrelevelFinishScreen, data.score > 0);
  selection.roundOutcome.score = data.score;
  selection.roundOutcome.accuracy = data.accuracy;
  // Without a statistic, the one already in roundOutcome is left as it is.
  if (data.stat) selection.roundOutcome.stat = *data.stat;
}

void SetHudScore(int score) {
  if (GameHost* host = Host()) host->SetRoundScore(score);
}

void ShowRoundResults(LevelSelection* selection, GameObject* ownGameplayPanel) {
  GameHost* host = Host();
  // Recording comes before the reset on the next line, which would otherwise hand the host an
  // empty outcome. The reset keeps these figures out of the next round's record.
  if (host && selection) host->RecordRound(selection->roundOutcome);
  if (selection) selection->roundOutcome = {};
  if (ownGameplayPanel) ownGameplayPanel->SetActive(false);
  if (host) host->HideRoundHud();
  if (selection) {
    // A game without levels has nothing to advance to, so only the play-again button is offered.
    SetShown(selection->LevelFinishBottonButton, false);
    SetShown(selection->LevelFinishPlayAgainButton, true);
    SetShown(selection->LevelFinishPanel, true);
  }
  if (host && selection) host->LogEvent(ProgressionStatus::Complete, selection->GameNameText() + "_Completed");
  PlayGameEndSound();
  if (host) host->HeavyVibration();
}

void ShowLevelResults(LevelSelection* selection, bool offerNext) {
  GameHost* host = Host();
  if (host && selection) host->RecordRound(selection->roundOutcome);
  if (selection) {
    selection->roundOutcome = {};
    // Exactly one of the two buttons is offered: next when offerNext is true, play again
    // otherwise.
    SetShown(selection->LevelFinishBottonButton, offerNext);
    SetShown(selection->LevelFinishPlayAgainButton, !offerNext);
  }
  if (host) {
    host->HideRoundHud();
    host->HideLevelCaption();
  }
  if (selection) SetShown(selection->LevelFinishPanel, true);
  // selectedLevel counts from 0 and the event name from 1, so level index 0 is logged with
  // "_Completed_Level_1".
  if (host && selection)
    host->LogEvent(ProgressionStatus::Complete,
                   selection->GameNameText() + "_Completed_Level_" + std::to_string(selection->selectedLevel + 1));
  PlayGameEndSound();
  if (host) host->HeavyVibration();
}

}  // namespace zv
