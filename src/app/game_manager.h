// GameManager: the hub controller, one per app (GameManager::Instance, set in Awake). It owns the
// hub screen, the settings, profile and language panels, the message, pause, how-to-play and
// rating panels, the shared in-round head-up display and countdown, and the open game
// (`currentGame`). Games reach it only as their GameHost (app/game_host.h, through Host()): the
// host operations forward to the hub's own operations below.
//
// The screen fields are weak references filled by the screen templates (app/screens/); every
// operation tolerates fields that are unset, so tests can build only the parts they need.
// Settings keys: see the key constants in app/hub_keys.h. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/current_game.h"
#include "app/game_host.h"
#include "localization/text_asset.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/services/analytics.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace zv {

struct GameDescriptor;

class ISettingsStore;

// The accessibility switches as stored (1 on; anything else, or no key, off).
AccessibilityOptions ReadAccessibilityOptions(const ISettingsStore& store);

class GameManager : public Component, public GameHost {
 public:
  static Ref<GameManager> Instance;
  // Set by the word-search and ball-sort games around their restart through the hub.
  static bool IsWordSearchRestart;
  static bool IsBallSortRestart;

  // --- fields, in the order of the hub's data model ---
  int gameName = 0;  // a CurrentGame value
  Ref<GameObject> GameplayPanel, PausePanel, MainMenu, LoadingSplash, RatePanel;
  Ref<Text> txtScore, txtLevelNumber;
  Ref<Image> TimerFiller;
  bool GameStarted = false;
  Ref<GameObject> StartTimerPanel, LevelNumberHolder, maincamera, Timer3, Timer2, Timer1;
  Ref<GameObject> SoundOnIcon, SoundOffIcon, VibrationOnIcon, VibrationOffIcon;
  Ref<GameObject> HowToPlayPanel;
  Ref<GameObject> SettingsPanel, ImprovementPanel;
  // The accessibility panel and the on and off looks of its four switches, in the order colour-blind
  // mode, larger text, reduced motion, keyboard play.
  Ref<GameObject> AccessibilityPanel;
  std::array<Ref<GameObject>, 4> AccessibilityOnIcons, AccessibilityOffIcons;
  Ref<GameObject> SoundOnIconMain, SoundOffIconMain, VibrationOnIconMain, VibrationOffIconMain;
  Ref<GameObject> currentGame;
  // The start-up splash (`Loading`): it lies behind the hub, so a game opened before its 10 s are
  // up would show it over the game's own world; opening a game hides it.
  Ref<GameObject> startupSplash;
  Ref<ScrollRect> GamesScroller;
  Ref<Animator> _settingsAnim;
  std::shared_ptr<AnimatorController> SettingsShow, SettingsHide;
  Ref<GameObject> ActiveImproveMemory, ActiveImproveFocus, ActiveImproveMaths, ActiveImproveSpeed;
  Ref<Text> ImprovementText, AgeGenderText;
  Ref<GameObject> AgeGenderPanel, MaleActive, FemaleActive, ChangeLanguagePanel;
  Ref<PagedSnapScroller> AgeScroller;
  Ref<Dropdown> languageDD;
  std::vector<TextAsset> LanguageTexts;  // indexed by "cLanguage"
  Ref<GameObject> MessagePanel;
  Ref<GameObject> ProgressPanel;  // the progress screen (app/progress/progress_screen.h)
  Ref<Text> MessageText;
  Ref<GameObject> FitnessTestPanel, SkipFitnessPanel;
  Visual StarOnImg, StarOffImg;
  std::vector<Ref<Image>> FadeImages;
  std::vector<Color> colors;  // per category index; 0 is the hub's own colour
  int reviewCountExit = 0;
  // Where opened games are created (between the hub and the HUD in draw order).
  Ref<GameObject> gameHolder;

  // --- operations every game calls (the GameHost ones forward here) ---
  void LogEvent(ProgressionStatus status, const std::string& text) override;
  void LogEvent(const std::string& name) override;  // Undefined, name + "_clicked"
  void ShowMessage(const std::string& message) override;
  void HideMessage();
  void LightVibration() override;
  void HeavyVibration() override;
  void ChangefadeColor(int category) override;
  void btnBackToMainMenu() override;
  void ShowReviewOnGameExitNewGame() override;
  void ShowReviewOnLevelCompleteNewGame() override;
  // Opens a game from a template (the hub's camera stays) or from a resource (its descriptor, when
  // one lists that resource, says whether the game brings its own camera).
  void SelectGame(const Template& tmpl);
  void SelectGameFromResource(const std::string& resourceName);
  // Opens the game of a hub card: "Coming soon" while its resource is not registered, else as
  // SelectGame (a training game) or SelectGameFromResource (a puzzle), the camera as declared.
  void OpenGame(const GameDescriptor& game);
  void WordSearchRestart();
  // Builds the last resource game opened again (RebuildGame).
  void BallSortRestart();
  void RebuildGame(const GameDescriptor& game) override;
  void ShowLoadingCover(bool shown) override;
  // Ball sort continues at the highest level reached: "LastLevelPlayed", when present, takes the
  // value of "TotalLevelsUnlocked". Bound to no control of the hub.
  void ArrangemarblePrefsSettingsforLevelUnlocking();
  void StartGameplay() override;
  void btnPause();
  void btnHowToPlay() override;
  void replayAnimation();
  void btnRestart() override;
  void btnExitGame();

  // --- settings and profile ---
  void btnSound();
  void btnVibration();
  void CheckSettings();
  void btnSettingsShow();
  void btnProgressShow();
  void btnProgressHide();
  void btnSettingsHide();
  void HideSettingPanel();
  void btnImprovement();
  void btnImprovementMemory();
  void btnImprovementFocus();
  void btnImprovementMaths();
  void btnImprovementSpeed();
  void CheckImprovementSettings();
  void btnAgeGender();
  void btnMale();
  void btnFemale();
  void AgeGenderSetting();
  void btnChangeLanguage();
  void selectLanguage();
  void changemyLanguage();

  // --- accessibility ---
  void btnAccessibility();
  void btnColourBlindMode();
  void btnLargerText();
  void btnReducedMotion();
  void btnKeyboardPlay();
  // Reads the four switches from the store into the scene and the panel's looks.
  void ApplyAccessibility();

  // --- rating prompt and feedback mail ---
  void ShowReviewOnGameLaunch();
  void btnOpenUrl(const std::string& url);
  void btnFeedback();
  static std::string MyEscapeURL(const std::string& text);

  // --- fitness test entry (the test itself: hub/fitness/fitness_manager.h) ---
  void btnSkipFitnessTest();
  void btnHideSkipFitnessTest();
  // "FitnessTest" = 5 and both panels hidden.
  void btnSkipFitnessYes();
  // "FitnessTest" = 5, both panels hidden and the hub shown (leaving the open game, if any).
  void btnFinishFitness();

  // Language index 0..N-1 from "cLanguage", clamped into LanguageTexts (0 when there are none).
  int LanguageIndex() const;

  // --- the rest of GameHost, over the fields above ---
  void SetBackHandler(Component& owner, std::function<void()> onBack) override;
  // Runs the open game's back handler (SetBackHandler); false when there is none to run.
  bool RunGameBackHandler();
  std::string OpenGameName() const override;
  int OpenTrainingGame() const override { return gameName; }
  void SetOpenTrainingGame(int game) override { gameName = game; }
  void UseHowToPlayPanelOf(int game) override;
  void ShowLevelCaption(const std::string& text) override;
  void HideLevelCaption() override;
  void HidePause() override;
  ISettingsStore* Settings() override;
  bool RoundRunning() const override { return GameStarted; }
  // Also ends a countdown still running, which would otherwise start the stopped round.
  void StopRound() override;
  bool PauseShown() const override;
  bool HowToPlayShown() const override;
  void SetRoundScore(int score) override;
  GameObject* RoundScoreObject() override;
  void SetRoundClock(float fill) override;
  void HideRoundHud() override;
  void RecordRound(const RoundOutcome& outcome) override;
  void SetRebuildPending(bool pending) override { IsBallSortRestart = pending; }
  bool RebuildPending() const override { return IsBallSortRestart; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FlipAccessibility(size_t index);
  void StartBallSortGame();
  Sequence Countdown();
  // Replaces the open game with one created from `tmpl`; hides the hub's camera when `ownCamera`.
  void Open(const Template& tmpl, bool ownCamera);
  // Click, then the named resource opened (camera and rebuild from `game`, when there is one), or
  // "Coming soon" when it is not registered.
  void OpenResource(const std::string& resourceName, const GameDescriptor* game);
  // The descriptor of the open game (null when none, or opened from a template of no game).
  const GameDescriptor* OpenDescriptor() const;
  SequenceHandle countdown_ = 0;
  const GameDescriptor* openGame_ = nullptr;
  double roundStartedAt_ = 0;  // scaled time of the open game's last Start event
  const GameDescriptor* lastResourceGame_ = nullptr;  // opened from its resource, or rebuilt
  Ref<Component> backOwner_;                          // the open game's back handler
  std::function<void()> onBack_;
};

}  // namespace zv
