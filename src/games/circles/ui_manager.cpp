/*
 * Shows and hides the sub-app's screens and fills their labels in answer to hub events. Object and
 * text fields are tested before use, so a screen lacking one of them still works. The
 * level-complete display is a timed sequence whose handle is kept in clearSequence_, and leaving
 * that display has to stop the sequence before hiding anything. The level number last set is
 * remembered for the complete screen.
 */
#include "games/circles/ui_manager.h"

#include "app/game_host.h"
#include "localization/change_text.h"
#include "localization/localization_manager.h"
#include "platform/anim/tween.h"
#include "platform/core/scene.h"

namespace zv::circles {

namespace {

void SetShown(const Ref<GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void UI_Manager_JoinCircles::Subscribe() {
  DelegateEventToHandleUI& hub = *hubs.ui;
  Slots().Add(hub.activateLevelCompleteScreen, [this](float t) { AcitvateLevelClearScreen(t); });
  Slots().Add(hub.deactivateLevelCompleteScreen, [this] { DeactivateLevelScreen(); });
  Slots().Add(hub.activationOfLevelDetailText, [this](bool v) { ActivateLevelDetailText(v); });
  Slots().Add(hub.GetLevelsNumber, [this](int n) { SetLevelNumberText(n); });
  Slots().Add(hub.SetTextForStartButton, [this](std::string text) { SetStartButtonTextOnmainMenu(text); });
  Slots().Add(hub.showMainScreen, [this] { ShowMainScreen(); });
  Slots().Add(hub.showGameplayScreen, [this] { ShowGameplayScreen(); });
  Slots().Add(hub.showMessage, [this](std::string text) { ShowMessage(text); });
}

// A sequence still running is stopped first, otherwise two of them would show and hide the same
// icon at different times.
void UI_Manager_JoinCircles::AcitvateLevelClearScreen(float t) {
  StopSequence(clearSequence_);
  clearSequence_ = StartSequence(LevelClearSequence(t));
}

Sequence UI_Manager_JoinCircles::LevelClearSequence(float t) {
  SetShown(restartButton, false);
  SetShown(levelComplete_DoneIcone, true);
  // Starts at nothing so that the later tween has the full size to grow through.
  if (levelComplete_DoneIcone) levelComplete_DoneIcone->SetLocalScale(0);
  co_await Wait(t);
  if (completeLevelText) completeLevelText->SetText(std::to_string(shownLevel_));
  SetShown(levelCompleteScreen, true);
  if (GameHost* host = Host()) host->LogEvent(ProgressionStatus::Complete, host->OpenGameName() + "_Completed");
  if (levelComplete_DoneIcone) Tween::ScaleTo(levelComplete_DoneIcone.Get(), 1.0f, 0.5f).SetEase(Ease::InOutCirc);
  // With t = 1 the screen appears after 1 second and the icon goes 1.7 seconds later, well after
  // its 0.5 second growth has ended.
  co_await Wait(t + 0.7f);
  SetShown(levelComplete_DoneIcone, false);
}

// Stopping comes first, since a sequence still waiting would bring the complete screen back after
// it was hidden here. The icon is reset too, as the sequence may be stopped before its own last
// step hides it.
void UI_Manager_JoinCircles::DeactivateLevelScreen() {
  StopSequence(clearSequence_);
  clearSequence_ = 0;
  SetShown(levelCompleteScreen, false);
  SetShown(restartButton, true);
  if (levelComplete_DoneIcone) {
    levelComplete_DoneIcone->SetLocalScale(0);
    levelComplete_DoneIcone->SetActive(false);
  }
}

void UI_Manager_JoinCircles::Paused() { GetScene().SetTimeScale(0); }

void UI_Manager_JoinCircles::ActivateLevelDetailText(bool val) { SetShown(levelDetailText, val); }

void UI_Manager_JoinCircles::SetLevelNumberText(int n) {
  // Kept even when there is no label, because the complete screen reads it later.
  shownLevel_ = n;
  // The word is fetched unshaped so that shaping runs once, over the word and the number together.
  if (levelNumberText) levelNumberText->SetText(ShapeForDisplay(LocalizeUnshaped("Level") + " " + std::to_string(n)));
}

void UI_Manager_JoinCircles::SetStartButtonTextOnmainMenu(const std::string& text) {
  if (!startButtonText) return;
  // The label keeps translating itself: its source text changes with it.
  if (ChangeText* translated = startButtonText->Object().GetComponent<ChangeText>()) {
    translated->orgText = text;
    translated->ChangeLanguage();
  } else {
    // A label without ChangeText is translated just this once, into the language current at the
    // call.
    startButtonText->SetText(Localize(text));
  }
}

void UI_Manager_JoinCircles::ShowMainScreen() {
  // Also cancels a pending level-complete sequence, which could otherwise open its screen over the
  // menu.
  DeactivateLevelScreen();
  SetShown(gameplayScreen, false);
  SetShown(pauseScreen, false);
  SetShown(mainScreen, true);
}

void UI_Manager_JoinCircles::ShowGameplayScreen() {
  SetShown(mainScreen, false);
  SetShown(gameplayScreen, true);
}

// Expects a source text, which is translated here; the panel then stays up until HideMessage or
// other code hides it.
void UI_Manager_JoinCircles::ShowMessage(const std::string& text) {
  if (messageText) messageText->SetText(Localize(text));
  SetShown(messagePanel, true);
}

void UI_Manager_JoinCircles::HideMessage() { SetShown(messagePanel, false); }

}  // namespace zv::circles
