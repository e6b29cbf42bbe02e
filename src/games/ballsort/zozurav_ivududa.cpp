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

void ZozuravIvududa::Awake() {
  ins = this;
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

void ZozuravIvududa::ShowMessage(const std::string& text) {
  if (GameManager* hub = GameManager::Instance.Get()) hub->ShowMessage(text);
}

}  // namespace zv
