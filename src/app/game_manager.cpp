/*
 * Runs the hub: it seeds the stored settings at launch, opens, replaces, rebuilds and closes
 * games, and answers the calls games make through Host(). The ways of opening a game meet in Open,
 * which destroys the previous game, creates the new one and restarts the round's time. openGame_
 * is dropped on the way back to the hub, while lastResourceGame_ stays so that a rebuild can still
 * find its game. Awake has to run first, since it sets Instance and the defaults that Start reads.
 */
#include "app/game_manager.h"

#include <algorithm>
#include <utility>

#include "app/game_descriptor.h"
#include "app/how_to_play_panels.h"
#include "app/hub_keys.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "localization/localization_manager.h"
#include "platform/core/resources.h"
#include "platform/core/wiring.h"
#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"
#include "platform/ui/button.h"

namespace zv {

Ref<GameManager> GameManager::Instance;
bool GameManager::IsWordSearchRestart = false;
// Backs SetRebuildPending and RebuildPending, so it serves whichever game is rebuilt, not just the
// one in its name.
bool GameManager::IsBallSortRestart = false;

namespace {

constexpr const char* kWordSearchResource = "Duro Ruvizid";
constexpr float kRebuildStartDelay = 0.5f;

}  // namespace

// Null until the hub's Awake and again after its OnDestroy.
GameHost* Host() { return GameManager::Instance.Get(); }

// --- lifecycle ---

void GameManager::Awake() {
  ISettingsStore& store = *GetScene().GetServices().settings;
  // Written only when the key is absent, so the player's own choice survives later launches. The
  // switches are stored as text, and the vibration methods test for exactly "True".
  if (!store.HasKey(keys::kPauseSoundSetting)) store.SetString(keys::kPauseSoundSetting, "True");
  if (!store.HasKey(keys::kPauseVibrationSetting)) store.SetString(keys::kPauseVibrationSetting, "True");

  GetScene().Time().targetFrameRate = 60;
  Instance = this;

  const bool launchedBefore = store.HasKey(keys::kShowReviewGameLaunch);
  // The first launch stores 1; a launch that finds 4 stores 5.
  store.SetInt(keys::kShowReviewGameLaunch, launchedBefore ? SaturatingAdd(store.GetInt(keys::kShowReviewGameLaunch), 1) : 1);

  // Haptics need no preparation: the service is ready when the scene has services.

  if (store.GetInt(keys::kFTL) == 0) {
    // kFTL leaves 0 right after this, so language 1 is imposed once and a later choice is kept.
    store.SetInt(keys::kCLanguage, 1);
    store.SetInt(keys::kFTL, 5);
  }
  // Has to follow the default above, which LanguageIndex reads. The empty test matters because
  // LanguageIndex returns 0 even when there is no entry 0.
  if (auto* localization = LocalizationManager::Instance.Get(); localization && !LanguageTexts.empty())
    localization->TargetLanguage = LanguageTexts[static_cast<size_t>(LanguageIndex())];
}

void GameManager::Start() {
  ISettingsStore& store = *GetScene().GetServices().settings;
  // A one-time default like kFTL in Awake. It is stored before the scroller reads the page below,
  // so the first launch shows page 9.
  if (store.GetInt(keys::kFT) == 0) {
    store.SetInt(keys::kSelectedAgePage, 9);
    store.SetInt(keys::kFT, 5);
  }
  changemyLanguage();
  ApplyAccessibility();
  if (auto* scroller = AgeScroller.Get()) {
    const int page = store.GetInt(keys::kSelectedAgePage);
    scroller->startPage = page;
    scroller->GoToPage(page, false);
  }
  CheckSettings();
  if (auto* scroller = GamesScroller.Get()) {
    scroller->vertical = true;
    scroller->SetEnabled(true);
  }
  ShowReviewOnGameLaunch();
}

void GameManager::OnDestroy() {
  // If another hub has already registered itself in Awake, destroying this one must not clear that
  // registration.
  if (Instance.Get() == this) Instance.Reset();
}

int GameManager::LanguageIndex() const {
  // An empty list would give std::clamp an upper bound of -1, below its lower bound, which is
  // undefined.
  if (LanguageTexts.empty()) return 0;
  const int stored = GetScene().GetServices().settings->GetInt(keys::kCLanguage);
  // With three texts, a stored 7 gives 2 and a stored -1 gives 0.
  return std::clamp(stored, 0, static_cast<int>(LanguageTexts.size()) - 1);
}

// --- analytics, messages, haptics, colours ---

void GameManager::LogEvent(ProgressionStatus status, const std::string& text) {
  // Start times and puzzle results are handled before the analytics check, so they are kept even
  // without an analytics service.
  if (status == ProgressionStatus::Start) roundStartedAt_ = GetScene().Time().time;
  // A puzzle's Complete event is its solved level; training rounds report theirs (RecordRound).
  if (status == ProgressionStatus::Complete)
    if (const GameDescriptor* open = OpenDescriptor(); open && open->card.currentGame == 0)
      RecordRound({.score = 0, .stat = 0, .accuracy = 100});
  IAnalytics* analytics = GetScene().GetServices().analytics;
  if (!analytics) return;
  analytics->LogProgression(status, text);
  if (analytics->IsInitialized()) analytics->LogEvent(text);
}

void GameManager::LogEvent(const std::string& name) { LogEvent(ProgressionStatus::Undefined, name + "_clicked"); }

void GameManager::ShowMessage(const std::string& message) {
  if (auto* text = MessageText.Get()) text->SetText(Localize(message));
  SetShown(MessagePanel, true);
}

void GameManager::HideMessage() {
  PlayClickSound();
  SetShown(MessagePanel, false);
}

void GameManager::LightVibration() {
  Services& services = GetScene().GetServices();
  if (services.haptics && services.settings->GetString(keys::kPauseVibrationSetting) == "True")
    services.haptics->Play(HapticKind::Medium);
}

void GameManager::HeavyVibration() {
  Services& services = GetScene().GetServices();
  if (services.haptics && services.settings->GetString(keys::kPauseVibrationSetting) == "True")
    services.haptics->Play(HapticKind::Heavy);
}

void GameManager::ChangefadeColor(int category) {
  // An unknown category leaves the images as they are; with an empty colour list that is so for
  // each call.
  if (category < 0 || category >= static_cast<int>(colors.size())) return;
  const Color color = colors[static_cast<size_t>(category)];
  for (const Ref<Image>& image : FadeImages)
    if (image) image->color = color;
}

// --- opening and leaving games ---

void GameManager::btnBackToMainMenu() {
  ChangefadeColor(0);
  // Undoes the hiding that Open does for a game with its own camera.
  SetShown(maincamera, true);
  if (GameObject* game = currentGame.Get()) Destroy(game);
  // Reset here so that OpenGameName answers "none open" without depending on when Destroy takes
  // effect.
  currentGame.Reset();
  openGame_ = nullptr;
  SetShown(MainMenu, true);
}

void GameManager::SelectGame(const Template& tmpl) {
  PlayClickSound();
  Open(tmpl, false);
}

void GameManager::SelectGameFromResource(const std::string& resourceName) {
  // A resource that no descriptor lists still opens: the descriptor is then null, the hub's camera
  // stays and lastResourceGame_ keeps its earlier value.
  OpenResource(resourceName, FindGameByResource(resourceName));
}

void GameManager::OpenGame(const GameDescriptor& game) {
  // Tested before openGame_ changes, so a refused game leaves it alone. The training branch below
  // also relies on this test when it dereferences the loaded template.
  if (!Resources::Has(game.card.resource)) {
    PlayClickSound();
    ShowMessage(texts::kComingSoon);
    return;
  }
  openGame_ = &game;
  // OpenResource plays the click itself; playing one here too would double the sound.
  if (game.card.currentGame == 0) {
    OpenResource(game.card.resource, &game);
    return;
  }
  PlayClickSound();
  Open(*Resources::Load(game.card.resource), game.ownCamera);
}

void GameManager::OpenResource(const std::string& resourceName, const GameDescriptor* game) {
  PlayClickSound();
  const Template* tmpl = Resources::Load(resourceName);
  // Nothing has been changed yet, so a missing resource leaves the running game and both
  // descriptor fields as they were.
  if (!tmpl) {
    LogWarning("hub: no game resource named \"", resourceName, "\"");
    ShowMessage(texts::kComingSoon);
    return;
  }
  // A rebuild needs the descriptor's resource and start button, so a game without one does not
  // replace the last.
  if (game) lastResourceGame_ = game;
  openGame_ = game;
  Open(*tmpl, game && game->ownCamera);
}

void GameManager::Open(const Template& tmpl, bool ownCamera) {
  SetShown(MainMenu, false);
  SetShown(startupSplash, false);
  if (GameObject* previous = currentGame.Get()) Destroy(previous);
  // Without a holder the game is created under the scene root.
  GameObject* holder = gameHolder ? gameHolder.Get() : GetScene().Root();
  GameObject* created = GetScene().Instantiate(tmpl, holder);
  currentGame = created;
  roundStartedAt_ = GetScene().Time().time;  // for games that log no Start event
  // Hidden only once the new game exists, because a failed creation brings no camera to take over.
  if (created && ownCamera) SetShown(maincamera, false);
}

void GameManager::WordSearchRestart() { SelectGameFromResource(kWordSearchResource); }

void GameManager::BallSortRestart() {
  // Does nothing until a resource game with a descriptor has been opened.
  if (lastResourceGame_) RebuildGame(*lastResourceGame_);
}

void GameManager::RebuildGame(const GameDescriptor& game) {
  // Also puts the game into lastResourceGame_, where StartBallSortGame looks for the button name
  // after the delay.
  OpenResource(game.card.resource, &game);
  // StartBallSortGame passes over a missing button silently, so its presence is checked with
  // Require while the names are at hand.
  if (GameObject* created = currentGame.Get(); created && game.rebuildStart)
    Require(created->FindDeep(game.rebuildStart), game.card.resource, game.rebuildStart);
  // Cleared only after the build, during which the game may read the flag.
  IsBallSortRestart = false;
  SetShown(LoadingSplash, true);
  // A second rebuild restarts the wait: with calls at 0 and 0.3 s the press comes at 0.8 s. The
  // earlier timer would otherwise lift the cover and press at 0.5 s.
  CancelInvoke("StartBallSortGame");
  Invoke("StartBallSortGame", kRebuildStartDelay, [this] { StartBallSortGame(); });
}

void GameManager::ShowLoadingCover(bool shown) { SetShown(LoadingSplash, shown); }

void GameManager::ArrangemarblePrefsSettingsforLevelUnlocking() {
  ISettingsStore& settings = *GetScene().GetServices().settings;
  if (settings.HasKey("LastLevelPlayed")) settings.SetInt("LastLevelPlayed", settings.GetInt("TotalLevelsUnlocked"));
}

void GameManager::StartBallSortGame() {
  // Comes before the early return, so the cover is lifted even when there is nothing to press.
  SetShown(LoadingSplash, false);
  GameObject* game = currentGame.Get();
  // The player may have gone back to the hub during the delay, which leaves currentGame empty.
  if (!game || !lastResourceGame_ || !lastResourceGame_->rebuildStart) return;
  GameObject* start = game->FindDeep(lastResourceGame_->rebuildStart);
  if (Button* button = start ? start->GetComponent<Button>() : nullptr) button->Click();
}

// --- the rest of GameHost ---

void GameManager::SetBackHandler(Component& owner, std::function<void()> onBack) {
  backOwner_ = &owner;
  onBack_ = std::move(onBack);
}

bool GameManager::RunGameBackHandler() {
  const Component* owner = backOwner_.Get();
  // onBack_ is not cleared when a game closes, so the weak owner decides: a handler whose owner is
  // gone, hidden or disabled is not run.
  if (!owner || !owner->IsActiveAndEnabled() || !onBack_) return false;
  onBack_();
  return true;
}

std::string GameManager::OpenGameName() const { return currentGame ? currentGame->Name() : std::string(); }

ISettingsStore* GameManager::Settings() {
  // Checked here so that a caller gets null instead of reaching for services the scene lacks.
  return GetScene().HasServices() ? GetScene().GetServices().settings : nullptr;
}

void GameManager::UseHowToPlayPanelOf(int game) {
  // Without the panels object, the panel chosen before stays in use.
  if (HowToPlayPanels* panels = HowToPlayPanels::Instance.Get()) HowToPlayPanel = panels->PanelFor(game);
}

void GameManager::ShowLevelCaption(const std::string& text) {
  SetShown(LevelNumberHolder, true);
  if (txtLevelNumber) txtLevelNumber->SetText(text);
}

void GameManager::HideLevelCaption() { SetShown(LevelNumberHolder, false); }

bool GameManager::PauseShown() const { return IsShown(PausePanel); }

void GameManager::HidePause() { SetShown(PausePanel, false); }

// Asks about the panel that UseHowToPlayPanelOf chose last, so the answer changes with the game.
bool GameManager::HowToPlayShown() const { return IsShown(HowToPlayPanel); }

void GameManager::SetRoundScore(int score) {
  if (txtScore) txtScore->SetText(std::to_string(score));
}

GameObject* GameManager::RoundScoreObject() { return txtScore ? &txtScore->Object() : nullptr; }

void GameManager::SetRoundClock(float fill) {
  if (TimerFiller) TimerFiller->SetFillAmount(fill);
}

void GameManager::HideRoundHud() { SetShown(GameplayPanel, false); }

}  // namespace zv
