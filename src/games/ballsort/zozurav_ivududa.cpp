#include "games/ballsort/zozurav_ivududa.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv {

Ref<ZozuravIvududa> ZozuravIvududa::ins;

namespace {
constexpr const char* kDefaultGameName = "ZozuravIvududa";
}

std::string ZozuravIvududa::GetGamename() {
  GameManager* hub = GameManager::Instance.Get();
  GameObject* game = hub ? hub->currentGame.Get() : nullptr;
  return game ? game->Name() : std::string(kDefaultGameName);
}

void ZozuravIvududa::Awake() { ins = this; }

// Runs before the splash's Start (an earlier component of the root), so the first level list
// already sees level 1 open; by now the hub has made this object its current game.
void ZozuravIvududa::Start() {
  if (!GetScene().HasServices()) return;
  if (ISettingsStore* settings = GetScene().GetServices().settings) settings->SetInt(GetGamename() + "1", 1);
}

void ZozuravIvududa::OnDestroy() {
  if (ins.Get() == this) ins.Reset();
}

void ZozuravIvududa::Exit() {
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) return;
  hub->ChangefadeColor(0);
  if (!GameManager::IsBallSortRestart) hub->ShowReviewOnGameExitNewGame();
  hub->btnBackToMainMenu();
  PlayClickSound();
}

void ZozuravIvududa::Restart() {
  GameManager* hub = GameManager::Instance.Get();
  Exit();
  if (hub) hub->BallSortRestart();
}

void ZozuravIvududa::RestartFlag() { GameManager::IsBallSortRestart = true; }

bool ZozuravIvududa::HubPanelShown() {
  const GameManager* hub = GameManager::Instance.Get();
  auto shown = [](const Ref<GameObject>& panel) { return panel && panel->ActiveInHierarchy(); };
  return hub && (shown(hub->MessagePanel) || shown(hub->RatePanel));
}

void ZozuravIvududa::ShowMessage(const std::string& text) {
  if (GameManager* hub = GameManager::Instance.Get()) hub->ShowMessage(text);
}

}  // namespace zv
