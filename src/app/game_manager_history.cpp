// GameManager: the progress history's rows of the open game.
#include <ctime>

#include "app/game_descriptor.h"
#include "app/game_manager.h"
#include "app/progress/progress_screen.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace zv {

namespace {

// The pattern gives 19 characters for a four-digit year, so with the terminator it needs 20 of the
// 32 bytes.
std::string LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

// Tries openGame_ first, then a non-zero gameName, then the name of currentGame. Without a current
// game the result is null even if openGame_ is set, and RecordRound then stores nothing.
const GameDescriptor* GameManager::OpenDescriptor() const {
  if (!currentGame) return nullptr;
  if (openGame_) return openGame_;
  if (gameName != 0) return FindGameByValue(gameName);
  return FindGameByResource(currentGame->Name());
}

void GameManager::btnProgressShow() {
  if (GameObject* panel = ProgressPanel.Get())
    if (auto* screen = panel->GetComponent<ProgressScreen>(); screen && !panel->ActiveSelf()) screen->Show();
}

void GameManager::btnProgressHide() {
  if (GameObject* panel = ProgressPanel.Get())
    if (auto* screen = panel->GetComponent<ProgressScreen>(); screen && panel->ActiveSelf()) screen->Hide();
}

void GameManager::RecordRound(const RoundOutcome& outcome) {
  IRoundHistory* history = GetScene().GetServices().history;
  const GameDescriptor* game = OpenDescriptor();
  if (!history || !game) return;
  RoundHistoryRow row;
  row.game = game->card.key;
  row.playedAt = LocalNow();
  row.score = outcome.score;
  row.stat = outcome.stat;
  row.accuracy = outcome.accuracy;
  row.durationSeconds = static_cast<float>(GetScene().Time().time - roundStartedAt_);
  // An empty language table gives "English" instead of an index into an empty vector.
  row.language = LanguageTexts.empty() ? "English" : LanguageTexts[static_cast<size_t>(LanguageIndex())].name;
  // A failed append is logged and goes no further, so the caller carries on; the row is lost, not
  // retried.
  try {
    history->Append(row);
  } catch (const std::exception& error) {
    LogError("history: recording a round of '", row.game, "' failed: ", error.what());
  }
}

}  // namespace zv
