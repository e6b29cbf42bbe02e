/*
 * Links the ball sort root to the hub. Awake publishes the instance and registers the back
 * handler, and Start opens level 1 in the settings. Leaving goes through Exit, which Restart
 * reuses before it asks the hub for a new build. Calls to the host are guarded, so without one
 * they do nothing.
 */
#include "games/ballsort/zozurav_ivududa.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/ballsort/ball_sort_descriptor.h"
#include "games/ballsort/ball_sort_ui_manager.h"
#include "games/ballsort/level_manager.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv {

Ref<ZozuravIvududa> ZozuravIvududa::ins;

namespace {
constexpr const char* kDefaultGameName = "ZozuravIvududa";
}

std::string ZozuravIvududa::GetGamename() {
  const GameHost* host = Host();
  const std::string open = host ? host->OpenGameName() : std::string();
  return open.empty() ? std::string(kDefaultGameName) : open;
}

void ZozuravIvududa::Awake() {
  ins = this;
  if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { OnBack(); });
}

// Runs before the splash's Start (an earlier component of the root), so the first level list
// already sees level 1 open; by now the hub has made this object its current game.
void ZozuravIvududa::Start() {
  if (!GetScene().HasServices()) return;
  // With no hub game open, the key is "ZozuravIvududa1".
  if (ISettingsStore* settings = GetScene().GetServices().settings) settings->SetInt(GetGamename() + "1", 1);
}

void ZozuravIvududa::OnDestroy() {
  // Clears the instance only if it is still this object, so a newer one that set itself in Awake
  // is kept.
  if (ins.Get() == this) ins.Reset();
}

void ZozuravIvududa::Exit() {
  GameHost* host = Host();
  if (!host) return;
  host->ChangefadeColor(0);
  if (!host->RebuildPending()) host->ShowReviewOnGameExitNewGame();
  host->btnBackToMainMenu();
  PlayClickSound();
}

void ZozuravIvududa::Restart() {
  // The host is fetched before Exit, since going back to the hub destroys this object; after that
  // only the local pointer is used.
  GameHost* host = Host();
  Exit();
  if (host) host->RebuildGame(kZozuravIvududaGame);
}

void ZozuravIvududa::RestartFlag() {
  if (GameHost* host = Host()) host->SetRebuildPending(true);
}

void ZozuravIvududa::OnBack() {
  // Gives null for a screen that is missing, inactive or disabled. A live main menu takes the back
  // key alone; otherwise the board and the play screen each get it, in that order.
  auto live = [](auto* c) { return c && c->IsActiveAndEnabled() ? c : nullptr; };
  if (auto* menu = live(zuballsort::MainMenu::UIManager::Instance.Get())) {
    menu->OnBack();
    return;
  }
  if (auto* board = live(zuballsort::LevelManager::Instance.Get())) board->OnBack();
  if (auto* play = live(zuballsort::Game::UIManager::Instance.Get())) play->OnBack();
}

void ZozuravIvududa::ShowMessage(const std::string& text) {
  if (GameHost* host = Host()) host->ShowMessage(text);
}

}  // namespace zv
