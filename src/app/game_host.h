// GameHost: what a game may ask of the hub, and nothing more. Games reach it through Host() (null
// while no hub exists, as in tests that build a game alone) instead of the hub controller's
// fields and panels. GameManager implements it by forwarding to its own operations. Main thread
// only.
#pragma once

#include <functional>
#include <string>

#include "platform/services/analytics.h"

namespace zv {

class Component;
class GameObject;
class ISettingsStore;
struct GameDescriptor;

// What a finished round or solved level reports to the progress history.
struct RoundOutcome {
  int score = 0;
  int stat = 0;
  float accuracy = 0;  // percent
};

class GameHost {
 public:
  // --- analytics ---
  // A progression event with `text`, mirrored as a named event once the second service is ready.
  virtual void LogEvent(ProgressionStatus status, const std::string& text) = 0;
  // Status Undefined, text `name` + "_clicked".
  virtual void LogEvent(const std::string& name) = 0;

  // --- messages ---
  // The one-line message panel with `message` translated.
  virtual void ShowMessage(const std::string& message) = 0;

  // --- the back key ---
  // A game with screens of its own says here what the back key does on them: while `owner` lives
  // and is active and enabled, a press that none of the hub's overlays takes (BackKey) calls
  // `onBack`. A later call replaces the handler.
  virtual void SetBackHandler(Component& owner, std::function<void()> onBack) = 0;

  // --- vibration (only when vibration is switched on) ---
  virtual void LightVibration() = 0;
  virtual void HeavyVibration() = 0;

  // --- rating checks ---
  virtual void ShowReviewOnGameExitNewGame() = 0;
  virtual void ShowReviewOnLevelCompleteNewGame() = 0;

  // --- look ---
  // The category colour of the hub's fade images; 0 is the hub's own.
  virtual void ChangefadeColor(int category) = 0;

  // --- the open game ---
  // The name of the object the hub created for the open game; empty when none is open.
  virtual std::string OpenGameName() const = 0;
  // The open training game's CurrentGame value (0 when none has told the hub).
  virtual int OpenTrainingGame() const = 0;
  // Told by a training game's level selection when it is set up.
  virtual void SetOpenTrainingGame(int game) = 0;
  // The settings store the games keep their progress in; null without services.
  virtual ISettingsStore* Settings() = 0;

  // --- the round (training games and their level selection) ---
  // The how-to-play panel of CurrentGame value `game` becomes the one the hub shows.
  virtual void UseHowToPlayPanelOf(int game) = 0;
  // Shows or hides the how-to-play panel; during a round time stops while it shows.
  virtual void btnHowToPlay() = 0;
  // The level caption over the round's head-up display (shaped text), or none.
  virtual void ShowLevelCaption(const std::string& text) = 0;
  virtual void HideLevelCaption() = 0;
  // Score "0", clock bar full, the round's head-up display and its 3-2-1 countdown.
  virtual void StartGameplay() = 0;
  // True from the end of the countdown until the round ends or is left.
  virtual bool RoundRunning() const = 0;
  virtual void StopRound() = 0;
  virtual bool PauseShown() const = 0;
  virtual void HidePause() = 0;
  virtual bool HowToPlayShown() const = 0;
  virtual void SetRoundScore(int score) = 0;
  // The score's object on the round's head-up display (answer feedback rises from it), or null.
  virtual GameObject* RoundScoreObject() = 0;
  // The clock bar's fill, 0..1.
  virtual void SetRoundClock(float fill) = 0;
  virtual void HideRoundHud() = 0;
  // Plays the round again (the results screen's play-again button): click, level selection's
  // restart.
  virtual void btnRestart() = 0;

  // --- the progress history ---
  // Records the open game's finished round now (its local time, the seconds since its last Start
  // event or its opening, the language): ShowRoundResults calls it for the training games, and a
  // Complete event (LogEvent) of an open puzzle records its solved level; a game that ends rounds
  // or levels without either calls it itself, once per round. A write error is logged, never
  // raised.
  virtual void RecordRound(const RoundOutcome& outcome) = 0;

  // --- the way back ---
  // Category colour 0, the hub's camera, the open game destroyed, the hub shown.
  virtual void btnBackToMainMenu() = 0;
  // A resource game that goes to its next level or restarts by being built again: a flag the
  // game sets before leaving and reads while it is built again.
  virtual void SetRebuildPending(bool pending) = 0;
  virtual bool RebuildPending() const = 0;
  // Builds `game` again from its resource behind the loading cover and, 0.5 s later, presses its
  // `rebuildStart` button as the player would; clears the pending flag. `game` is kept (a
  // descriptor is constant data that lives as long as the app).
  virtual void RebuildGame(const GameDescriptor& game) = 0;
  // Shows or hides the hub's full-screen loading cover over the open game (a game loading a level
  // of its own); the back key waits while it shows.
  virtual void ShowLoadingCover(bool shown) = 0;

 protected:
  ~GameHost() = default;
};

// The hub, or null when there is none.
GameHost* Host();

}  // namespace zv
