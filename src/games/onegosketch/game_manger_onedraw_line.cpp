#include "games/onegosketch/game_manger_onedraw_line.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/onegosketch/one_line_drawing_levels_manager.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace zv {

Ref<GameManger_OnedrawLine> GameManger_OnedrawLine::Instance;

namespace {

constexpr int kFadeCategory = 1;
constexpr float kHideCompletePanelDelay = 0.25f;
constexpr float kLevelCompleteDelay = 0.05f;
constexpr float kFailImageSeconds = 0.5f;
constexpr int kRatingEvery = 6;
const Color kAnswerColor{0.5294118f, 0.5568628f, 0.6509804f, 1};
const Color kChosenAnswerColor{0.8f, 0.65f, 0.65f, 1};

OneLineDrawing_LevelsManager* Loader() { return OneLineDrawing_LevelsManager::instance.Get(); }

void SetButtonImageColor(const Ref<Button>& button, Color color) {
  if (Button* b = button.Get())
    if (auto* image = b->GetComponent<Image>()) image->color = color;
}

}  // namespace

GameManger_OnedrawLine::GameManger_OnedrawLine() {
  policy.keys.prefix = "OD";
  policy.onLevelSelected = [](int level) { OneLineDrawing_LevelsManager::levelSelected = level; };
}

void GameManger_OnedrawLine::Awake() {
  Instance = this;
  if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { BackKey(); });
}

void GameManger_OnedrawLine::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void GameManger_OnedrawLine::Start() {
  SetButtonImageColor(yesButton, kAnswerColor);
  SetButtonImageColor(noButton, kAnswerColor);
  SetUpLevels();
  OneLineDrawing_LevelsManager::levelSelected = selectedLevel;
}

std::string GameManger_OnedrawLine::GameName(const GameHost& host) const {
  const std::string open = host.OpenGameName();
  return open.empty() ? Object().Name() : open;
}

void GameManger_OnedrawLine::StartLevel() {
  PlayClickSound();
  if (GameHost* host = Host()) {
    host->ChangefadeColor(kFadeCategory);
    host->LogEvent(ProgressionStatus::Start, GameName(*host) + "_Started");
  }
  if (selectedLevel > LevelCount) {
    ShowLevelMenu();
    return;
  }
  OneLineDrawing_LevelsManager::levelSelected = selectedLevel;
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  const bool fromComplete = IsShown(LevelCompletePanel);
  if (fromComplete && (selectedLevel + 1) % kRatingEvery == 0)
    if (GameHost* host = Host()) host->ShowReviewOnLevelCompleteNewGame();
  // From the menu, the level-complete panel or the pause panel alike: the loader loads the level.
  if (OneLineDrawing_LevelsManager* loader = Loader()) loader->LoadNextLevel();
  if (fromComplete) Invoke("HideLevelCompletePanel", kHideCompletePanelDelay, [this] { SetShown(LevelCompletePanel, false); });
  if (hideUi_) StopSequence(hideUi_);
  hideUi_ = StartSequence(HideUINextFrame());
}

Sequence GameManger_OnedrawLine::HideUINextFrame() {
  co_await NextFrame();
  hideUi_ = 0;
  HideUI();
}

void GameManger_OnedrawLine::HideUI() {
  SetShown(MainMenuPanel, false);
  SetShown(PausePanel, false);
  SetShown(GameplayPanel, true);
}

void GameManger_OnedrawLine::ShowLevelMenu() {
  CancelInvoke("HideLevelCompletePanel");
  if (hideUi_) StopSequence(hideUi_);  // a pending HideUI must not take the menu away again
  hideUi_ = 0;
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  SetShown(MainMenuPanel, true);
  if (selectedLevel > LevelCount) selectedLevel = LevelCount;
  SelectLevelNumber(selectedLevel);
  ShowLevelNumber(selectedLevel);
}

void GameManger_OnedrawLine::RestartLevel() {
  if (IsShown(LevelCompletePanel)) --selectedLevel;
  StartLevel();
}

void GameManger_OnedrawLine::LevelComplete() { StartSequence(LevelCompleteSequence()); }

Sequence GameManger_OnedrawLine::LevelCompleteSequence() {
  co_await Wait(kLevelCompleteDelay);
  if (GameHost* host = Host()) host->LogEvent(ProgressionStatus::Complete, GameName(*host) + "_Completed");
  if (IHaptics* haptics = GetScene().GetServices().haptics) haptics->Play(HapticKind::Light);
  CompleteSelectedLevel();
  OneLineDrawing_LevelsManager::levelSelected = selectedLevel;
}

void GameManger_OnedrawLine::btnHome() {
  if (GameHost* host = Host()) host->ShowReviewOnGameExitNewGame();
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  SetShown(MainMenuPanel, true);
  if (selectedLevel > LevelCount) selectedLevel = LevelCount;
  SelectLevelNumber(selectedLevel);
  ShowLevelNumber(StoredCurrentLevel());
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

void GameManger_OnedrawLine::Home(const std::string& /*name*/) {
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

void GameManger_OnedrawLine::btnPausePanel() {
  PlayClickSound();
  SetShown(PausePanel, !IsShown(PausePanel));
}

void GameManger_OnedrawLine::btnHowToPlay() {
  PlayClickSound();
  SetShown(HowToPlayPanel, !IsShown(HowToPlayPanel));
}

void GameManger_OnedrawLine::DisableButtonInteraction_YesButton() {
  PlayClickSound();
  if (Button* yes = yesButton.Get()) yes->interactable = false;
  SetButtonImageColor(noButton, kChosenAnswerColor);
}

void GameManger_OnedrawLine::DisableButtonInteraction_NoButton() {
  PlayClickSound();
  if (Button* no = noButton.Get()) no->interactable = false;
  SetButtonImageColor(yesButton, kChosenAnswerColor);
}

void GameManger_OnedrawLine::ShowFail() {
  SetShown(FailImage, true);
  Invoke("HideFail", kFailImageSeconds, [this] { SetShown(FailImage, false); });
}

void GameManger_OnedrawLine::BackKey() {
  if (IsShown(HowToPlayPanel)) {
    btnHowToPlay();
  } else if (IsShown(LevelCompletePanel)) {
    PlayClickSound();
    ShowLevelMenu();
  } else if (IsShown(PausePanel)) {
    btnPausePanel();
  } else if (IsShown(GameplayPanel) && !IsShown(MainMenuPanel)) {
    btnPausePanel();
  } else {
    btnHome();
  }
}

}  // namespace zv
