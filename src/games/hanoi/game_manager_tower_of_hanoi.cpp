#include "games/hanoi/game_manager_tower_of_hanoi.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace zv {

Ref<GameManager_TowerOfHanoi> GameManager_TowerOfHanoi::Instance;

namespace {

constexpr int kFadeCategory = 1;
constexpr float kHelpAnimSpeed = 2;
constexpr float kHideCompletePanelDelay = 0.25f;
constexpr float kLevelCompleteDelay = 0.05f;
constexpr float kFailImageSeconds = 0.5f;
constexpr int kRatingEvery = 6;
const Color kAnswerColor{0.5294118f, 0.5568628f, 0.6509804f, 1};
const Color kChosenAnswerColor{0.8f, 0.65f, 0.65f, 1};

Gameplay_TowerOfHanoi* Board() { return Gameplay_TowerOfHanoi::Instance.Get(); }

void SetButtonImageColor(const Ref<Button>& button, Color color) {
  if (Button* b = button.Get())
    if (auto* image = b->GetComponent<Image>()) image->color = color;
}

}  // namespace

GameManager_TowerOfHanoi::GameManager_TowerOfHanoi() {
  LevelCount = 100;
  policy.keys.prefix = "th";
  policy.onLevelSelected = [this](int) {
    if (!IsShown(LevelCompletePanel)) GenerateSelectedLevel();
  };
}

void GameManager_TowerOfHanoi::Awake() {
  Instance = this;
  if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { BackKey(); });
}

void GameManager_TowerOfHanoi::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void GameManager_TowerOfHanoi::Start() {
  for (const Ref<Button>& answer : {yesButton, noButton}) {
    if (Button* b = answer.Get()) b->interactable = true;
    SetButtonImageColor(answer, kAnswerColor);
  }
  if (Animator* anim = HelpAnim.Get()) anim->speed = kHelpAnimSpeed;
  SetUpLevels();
}

std::string GameManager_TowerOfHanoi::GameName(const GameHost& host) const {
  const std::string open = host.OpenGameName();
  return open.empty() ? Object().Name() : open;
}

bool GameManager_TowerOfHanoi::BoardBlocked() const {
  return IsShown(MainMenuPanel) || IsShown(PausePanel) || IsShown(HowToPlayPanel) || IsShown(LevelCompletePanel);
}

void GameManager_TowerOfHanoi::GenerateSelectedLevel() {
  if (Gameplay_TowerOfHanoi* board = Board()) board->GenLevelWithSolver();
}

void GameManager_TowerOfHanoi::StartLevel() {
  PlayClickSound();
  if (GameHost* host = Host()) {
    host->ChangefadeColor(kFadeCategory);
    host->LogEvent(ProgressionStatus::Start, GameName(*host) + "_Started");
  }
  if (selectedLevel > LevelCount) {
    ShowLevelMenu();
    return;
  }
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  const bool fromComplete = IsShown(LevelCompletePanel);
  if (fromComplete && (selectedLevel + 1) % kRatingEvery == 0)
    if (GameHost* host = Host()) host->ShowReviewOnLevelCompleteNewGame();
  if (fromComplete || IsShown(PausePanel)) {
    GenerateSelectedLevel();
    Invoke("HideLevelCompletePanel", kHideCompletePanelDelay, [this] { SetShown(LevelCompletePanel, false); });
  }
  StartSequence(HideUINextFrame());
}

Sequence GameManager_TowerOfHanoi::HideUINextFrame() {
  co_await NextFrame();
  HideUI();
}

void GameManager_TowerOfHanoi::HideUI() {
  SetShown(MainMenuPanel, false);
  SetShown(PausePanel, false);
  SetShown(GameplayPanel, true);
}

void GameManager_TowerOfHanoi::ShowLevelMenu() {
  CancelInvoke("HideLevelCompletePanel");
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  SetShown(MainMenuPanel, true);
  if (selectedLevel > LevelCount) selectedLevel = LevelCount;
  SelectLevelNumber(selectedLevel);
}

void GameManager_TowerOfHanoi::RestartLevel() {
  if (IsShown(LevelCompletePanel)) --selectedLevel;
  StartLevel();
}

void GameManager_TowerOfHanoi::LevelComplete() { StartSequence(LevelCompleteSequence()); }

Sequence GameManager_TowerOfHanoi::LevelCompleteSequence() {
  co_await Wait(kLevelCompleteDelay);
  if (GameHost* host = Host()) host->LogEvent(ProgressionStatus::Complete, GameName(*host) + "_Completed");
  SetShown(LevelCompletePanel, true);
  SetShown(MainMenuPanel, true);
  if (IHaptics* haptics = GetScene().GetServices().haptics) haptics->Play(HapticKind::Light);
  CompleteSelectedLevel();
}

void GameManager_TowerOfHanoi::btnHome() {
  if (GameHost* host = Host()) host->ShowReviewOnGameExitNewGame();
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  if (Gameplay_TowerOfHanoi* board = Board()) SetShown(board->Message, false);
  SetShown(MainMenuPanel, true);
  if (Gameplay_TowerOfHanoi* board = Board()) {
    board->ClearLevel();
    board->GenLevelWithSolver();
  }
  ShowLevelNumber(StoredCurrentLevel());
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

void GameManager_TowerOfHanoi::Home(const std::string& /*name*/) {
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

void GameManager_TowerOfHanoi::btnPausePanel() {
  PlayClickSound();
  SetShown(PausePanel, !IsShown(PausePanel));
}

void GameManager_TowerOfHanoi::btnHowToPlay() {
  PlayClickSound();
  if (IsShown(HowToPlayPanel)) {
    SetShown(HowToPlayPanel, false);
    return;
  }
  SetShown(HowToPlayPanel, true);
  if (Animator* anim = HelpAnim.Get()) anim->Restart();
}

void GameManager_TowerOfHanoi::btnWatchHelpAgain() {
  PlayClickSound();
  if (Animator* anim = HelpAnim.Get()) anim->Restart();
}

void GameManager_TowerOfHanoi::DisableButtonInteraction_YesButton() {
  PlayClickSound();
  if (Button* yes = yesButton.Get()) yes->interactable = false;
  SetButtonImageColor(noButton, kChosenAnswerColor);
}

void GameManager_TowerOfHanoi::DisableButtonInteraction_NoButton() {
  PlayClickSound();
  if (Button* no = noButton.Get()) no->interactable = false;
  SetButtonImageColor(yesButton, kChosenAnswerColor);
}

void GameManager_TowerOfHanoi::ShowFail() {
  SetShown(FailImage, true);
  Invoke("HideFail", kFailImageSeconds, [this] { SetShown(FailImage, false); });
}

void GameManager_TowerOfHanoi::BackKey() {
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
