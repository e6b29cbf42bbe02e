/*
 * Runs the game by showing and hiding panels and by starting and ending attempts on the board of
 * SquidGameManager. StartLevel is the common entry: Next and RestartLevel prepare and then call
 * it, and it drops a pending completion before the new level is generated. LevelComplete starts a
 * short sequence that shows the result and then records the level. The trail lines are kept as
 * refs, so pausing can hide them and a restart can destroy them.
 */
#include "games/squid/game_manager_squid.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/squid/channel_store.h"
#include "games/squid/squid_drag_and_drop.h"
#include "games/squid/squid_game_manager.h"
#include "localization/change_text.h"
#include "platform/anim/tween.h"
#include "localization/localization_manager.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"

namespace zv {

Ref<GameManager_Squid> GameManager_Squid::Instance;

namespace {

constexpr int kFadeCategory = 1;
constexpr float kLevelCompleteDelay = 0.05f;
constexpr float kWallMessageSeconds = 1.2f;
constexpr int kRatingEvery = 6;
constexpr float kCardDelay = 0.6f;

SquidGameManager* Play() { return SquidGameManager::ins.Get(); }

// A label's source text, translated now and again on a language change.
void SetSourceText(const Ref<Text>& label, const char* source) {
  Text* text = label.Get();
  if (!text) return;
  if (ChangeText* change = text->GetComponent<ChangeText>()) {
    // The source text is stored, not the translation, so that ChangeLanguage can translate it
    // afresh each time.
    change->orgText = source;
    change->ChangeLanguage();
  } else {
    text->SetText(Localize(source));
  }
}

}  // namespace

GameManager_Squid::GameManager_Squid() {
  policy.keys.prefix = "sq";
  policy.marks = LevelMarkNames::FiveIcon();
  policy.clampStoredLevel = true;
  // Asking for the channels loads the file if that has not happened yet. A refused file gives 0,
  // which StartLevel checks before it plays.
  LevelCount = static_cast<int>(squid::ChannelStore::Channels().size());
}

void GameManager_Squid::Awake() {
  Instance = this;
  if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { BackKey(); });
}

void GameManager_Squid::OnDestroy() {
  // Cleared only while it still points here, so a newer controller that has taken Instance keeps
  // it.
  if (Instance.Get() == this) Instance.Reset();
  // Undoes the 120 set in Start, since the scene's time settings outlive this component.
  GetScene().Time().targetFrameRate = 60;
}

void GameManager_Squid::Start() {
  GetScene().Time().targetFrameRate = 120;
  const std::string& error = squid::ChannelStore::LoadError();
  if (!error.empty()) {
    if (Text* text = LoadErrorText.Get()) {
      text->SetText(Localize("The levels could not be loaded."));
      text->Object().SetActive(true);
    }
    if (GameHost* host = Host()) host->ShowMessage("The levels could not be loaded.");
  }
  // Runs after a load error too, so the menu is still set up behind the message.
  SetUpLevels();
}

std::string GameManager_Squid::GameName(const GameHost& host) const {
  const std::string open = host.OpenGameName();
  return open.empty() ? Object().Name() : open;
}

bool GameManager_Squid::PlayBlocked() const {
  return IsShown(MainMenuPanel) || IsShown(PausePanel) || IsShown(HowToPlayPanel) || IsShown(LevelCompletePanel);
}

void GameManager_Squid::StartLevel() {
  PlayClickSound();
  if (LevelCount == 0) return;  // the channel file was refused: nothing to play
  if (GameHost* host = Host()) {
    host->ChangefadeColor(kFadeCategory);
    host->LogEvent(ProgressionStatus::Start, GameName(*host) + "_Started");
  }
  // Finishing the last level can move the selection past the end: with 10 levels, 11 goes home
  // here before anything is built.
  if (selectedLevel > LevelCount) {
    btnHome();
    return;
  }
  SetSourceText(nextText, selectedLevel == LevelCount ? "Home" : "Next level");
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  // Must come before the panel is hidden below, because the visible panel is the sign that a level
  // was just finished. Starting level 6 or 12 from it asks for a review; starting them from the
  // menu does not.
  if (IsShown(LevelCompletePanel) && selectedLevel % kRatingEvery == 0)
    if (GameHost* host = Host()) host->ShowReviewOnLevelCompleteNewGame();
  // Every start builds the level afresh: a new attempt with a clean needle, and a completion still
  // pending from the last one is dropped.
  StopSequence(completion_);
  // A hide still waiting from the last attempt would otherwise cut short a message of the new one.
  CancelInvoke("HideWallMessage");
  SetShown(WallMessage, false);
  // Kept apart from selectedLevel, which a completion may change; the result title and
  // RestartLevel need the level really played.
  playedLevel_ = selectedLevel;
  completing_ = false;
  if (SquidGameManager* play = Play()) play->GenerateShape(selectedLevel);
  SetShown(LevelCompletePanel, false);
  SetShown(MainMenuPanel, false);
  SetShown(GameplayPanel, true);
  SetShown(PausePanel, false);
}

void GameManager_Squid::Next() {
  if (SquidGameManager* play = Play())
    if (SquidDragAndDrop* drag = play->Drag()) drag->ResetNeedle();
  StartLevel();
}

void GameManager_Squid::RestartLevel() {
  EndLines();
  // The level just played, also when it was the last one (the completion may have moved the
  // selection past it, or not at all).
  if (IsShown(LevelCompletePanel) && playedLevel_ > 0) selectedLevel = playedLevel_;
  StartLevel();
}

void GameManager_Squid::LevelComplete() {
  if (completing_) return;  // once per attempt
  completing_ = true;
  // The handle lets StartLevel and ShowLevelMenu stop the sequence.
  completion_ = StartSequence(LevelCompleteSequence());
}

Sequence GameManager_Squid::LevelCompleteSequence() {
  // The only wait in the sequence: stopping it before this ends drops the whole completion, and
  // afterwards the rest runs in one go.
  co_await Wait(kLevelCompleteDelay);
  if (GameHost* host = Host()) host->LogEvent(ProgressionStatus::Complete, GameName(*host) + "_Completed");
  if (Text* title = LevelNumberComplete.Get()) title->SetText(std::to_string(playedLevel_));
  SetShown(PausePanel, false);
  SetShown(LevelCompletePanel, true);
  // The card rises once the win burst has been seen.
  if (GameObject* card = LevelCompleteCard.Get()) {
    card->SetLocalScale(0.0f);
    // The card starts at scale 0, waits 0.6 s and grows for 0.3 s, so it is full size about 0.9 s
    // after the panel appears.
    Tween::ScaleTo(card, 1.0f, 0.3f).SetDelay(kCardDelay).SetEase(Ease::OutBack);
  }
  if (IHaptics* haptics = GetScene().GetServices().haptics) haptics->Play(HapticKind::Light);
  // Comes last because it may move the selection on.
  CompleteSelectedLevel();
}

void GameManager_Squid::btnHome() {
  if (GameHost* host = Host()) host->ShowReviewOnGameExitNewGame();
  if (Text* number = LevelNumberGP.Get()) number->SetText(std::to_string(selectedLevel));
  SetShown(LevelCompletePanel, false);
  SetShown(MainMenuPanel, true);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  // The menu shows the stored level here, not the selection, which may lie past the last level.
  ShowLevelNumber(StoredCurrentLevel());
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

// Returns to the menu inside the game, while btnHome goes on to the hub. The pending completion is
// stopped first so that it cannot open its panel over the menu.
void GameManager_Squid::ShowLevelMenu() {
  StopSequence(completion_);
  if (SquidGameManager* play = Play()) play->ClearShape();
  completing_ = false;
  SetShown(LevelCompletePanel, false);
  SetShown(GameplayPanel, false);
  SetShown(PausePanel, false);
  SetShown(MainMenuPanel, true);
  if (selectedLevel > LevelCount) selectedLevel = LevelCount;
  SelectLevelNumber(selectedLevel);
  ShowLevelNumber(selectedLevel);
}

void GameManager_Squid::btnHowToPlay() {
  PlayClickSound();
  SetShown(HowToPlayPanel, !IsShown(HowToPlayPanel));
}

void GameManager_Squid::btnPausePanel() {
  PlayClickSound();
  const bool show = !IsShown(PausePanel);
  SetShown(PausePanel, show);
  // Pausing only hides the trails; the needle is held because PlayBlocked sees the visible panel.
  if (show) Pause();
  else Resume();
}

void GameManager_Squid::Pause() { SetLinesShown(false); }
void GameManager_Squid::Resume() { SetLinesShown(true); }

void GameManager_Squid::TutorialStart() {
  if (!IsShownInHierarchy(levelSelection)) SetLinesShown(false);
}

void GameManager_Squid::TutorialDone() {
  if (IsShownInHierarchy(levelSelection)) return;
  SetLinesShown(true);
  SetShown(GameplayPanel, true);
}

void GameManager_Squid::ShowWallMessage() {
  SetShown(WallMessage, true);
  // Each new contact restarts the time: contacts at 0 s and 1.0 s keep the strip up until 2.2 s.
  CancelInvoke("HideWallMessage");
  Invoke("HideWallMessage", kWallMessageSeconds, [this] { SetShown(WallMessage, false); });
}

void GameManager_Squid::AddLine(LineRenderer& line) { lines.emplace_back(&line); }

void GameManager_Squid::EndLines() {
  // A line destroyed elsewhere leaves an empty ref, which is skipped.
  for (const Ref<LineRenderer>& line : lines)
    if (LineRenderer* l = line.Get()) GetScene().Destroy(l->ObjectPtr());
  lines.clear();
}

void GameManager_Squid::HideLines() { SetLinesShown(false); }
void GameManager_Squid::ShowLines() { SetLinesShown(true); }

void GameManager_Squid::SetLinesShown(bool shown) {
  for (const Ref<LineRenderer>& line : lines)
    if (LineRenderer* l = line.Get()) l->Object().SetActive(shown);
}

void GameManager_Squid::BackKey() {
  // The order decides which panel closes first. The how-to-play panel is tested before the others
  // because it can be open on top of them.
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
