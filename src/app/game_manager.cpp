#include "app/game_manager.h"

#include <algorithm>

#include "app/hub_keys.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "localization/localization_manager.h"
#include "platform/core/resources.h"
#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"
#include "platform/ui/button.h"

namespace zv {

Ref<GameManager> GameManager::Instance;
bool GameManager::IsWordSearchRestart = false;
bool GameManager::IsBallSortRestart = false;

namespace {

constexpr const char* kWordSearchResource = "Duro Ruvizid";
constexpr const char* kBallSortResource = "ZozuravIvududa";
constexpr const char* kBallSortStartButton = "startbutton";
constexpr float kBallSortStartDelay = 0.5f;

// Games that bring their own camera, by the names their created objects carry.
const std::vector<const char*> kTemplateOwnCamera = {"JoinTheCircles", "Duro Ruvizid", "Ver Ev Iradaz", "Squid"};
const std::vector<const char*> kResourceOwnCamera = {"Duro Ruvizid", "RoboticFlow", "TowerOfHanoi", "JoinTheCircles",
                                                     "BallSort",     "Squid",       "Ver Ev Iradaz"};

}  // namespace

// --- lifecycle ---

void GameManager::Awake() {
  ISettingsStore& store = *GetScene().GetServices().settings;
  if (!store.HasKey(keys::kPauseSoundSetting)) store.SetString(keys::kPauseSoundSetting, "True");
  if (!store.HasKey(keys::kPauseVibrationSetting)) store.SetString(keys::kPauseVibrationSetting, "True");

  GetScene().Time().targetFrameRate = 60;
  Instance = this;

  const bool launchedBefore = store.HasKey(keys::kShowReviewGameLaunch);
  store.SetInt(keys::kShowReviewGameLaunch, launchedBefore ? SaturatingAdd(store.GetInt(keys::kShowReviewGameLaunch), 1) : 1);

  // Haptics need no preparation: the service is ready when the scene has services.

  if (store.GetInt(keys::kFTL) == 0) {
    store.SetInt(keys::kCLanguage, 1);
    store.SetInt(keys::kFTL, 5);
  }
  if (auto* localization = LocalizationManager::Instance.Get(); localization && !LanguageTexts.empty())
    localization->TargetLanguage = LanguageTexts[static_cast<size_t>(LanguageIndex())];
}

void GameManager::Start() {
  ISettingsStore& store = *GetScene().GetServices().settings;
  if (store.GetInt(keys::kFT) == 0) {
    store.SetInt(keys::kSelectedAgePage, 9);
    store.SetInt(keys::kFT, 5);
  }
  changemyLanguage();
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
  if (Instance.Get() == this) Instance.Reset();
}

int GameManager::LanguageIndex() const {
  if (LanguageTexts.empty()) return 0;
  const int stored = GetScene().GetServices().settings->GetInt(keys::kCLanguage);
  return std::clamp(stored, 0, static_cast<int>(LanguageTexts.size()) - 1);
}

// --- analytics, messages, haptics, colours ---

void GameManager::LogEvent(ProgressionStatus status, const std::string& text) {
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
  if (category < 0 || category >= static_cast<int>(colors.size())) return;
  const Color color = colors[static_cast<size_t>(category)];
  for (const Ref<Image>& image : FadeImages)
    if (image) image->color = color;
}

// --- opening and leaving games ---

void GameManager::btnBackToMainMenu() {
  ChangefadeColor(0);
  SetShown(maincamera, true);
  if (GameObject* game = currentGame.Get()) Destroy(game);
  currentGame.Reset();
  SetShown(MainMenu, true);
}

void GameManager::SelectGame(const Template& tmpl) {
  PlayClickSound();
  SetShown(MainMenu, false);
  SetShown(startupSplash, false);
  if (GameObject* previous = currentGame.Get()) Destroy(previous);
  GameObject* holder = gameHolder ? gameHolder.Get() : GetScene().Root();
  GameObject* created = GetScene().Instantiate(tmpl, holder);
  currentGame = created;
  if (created) HideMainCameraFor(created->Name(), kTemplateOwnCamera);
}

void GameManager::SelectGameFromResource(const std::string& resourceName) {
  PlayClickSound();
  const Template* tmpl = Resources::Load(resourceName);
  if (!tmpl) {
    LogWarning("hub: no game resource named \"", resourceName, "\"");
    ShowMessage(texts::kComingSoon);
    return;
  }
  SetShown(MainMenu, false);
  SetShown(startupSplash, false);
  if (GameObject* previous = currentGame.Get()) Destroy(previous);
  GameObject* holder = gameHolder ? gameHolder.Get() : GetScene().Root();
  GameObject* created = GetScene().Instantiate(*tmpl, holder);
  currentGame = created;
  if (created) HideMainCameraFor(created->Name(), kResourceOwnCamera);
}

void GameManager::HideMainCameraFor(const std::string& createdName, const std::vector<const char*>& markers) {
  const bool ownCamera = std::any_of(markers.begin(), markers.end(), [&](const char* marker) {
    return createdName.find(marker) != std::string::npos;
  });
  if (ownCamera) SetShown(maincamera, false);
}

void GameManager::WordSearchRestart() { SelectGameFromResource(kWordSearchResource); }

void GameManager::BallSortRestart() {
  SelectGameFromResource(kBallSortResource);
  IsBallSortRestart = false;
  SetShown(LoadingSplash, true);
  CancelInvoke("StartBallSortGame");
  Invoke("StartBallSortGame", kBallSortStartDelay, [this] { StartBallSortGame(); });
}

void GameManager::ArrangemarblePrefsSettingsforLevelUnlocking() {
  ISettingsStore& settings = *GetScene().GetServices().settings;
  if (settings.HasKey("LastLevelPlayed")) settings.SetInt("LastLevelPlayed", settings.GetInt("TotalLevelsUnlocked"));
}

void GameManager::StartBallSortGame() {
  SetShown(LoadingSplash, false);
  GameObject* game = currentGame.Get();
  if (!game) return;
  GameObject* start = game->FindDeep(kBallSortStartButton);
  if (Button* button = start ? start->GetComponent<Button>() : nullptr) button->Click();
}

}  // namespace zv
