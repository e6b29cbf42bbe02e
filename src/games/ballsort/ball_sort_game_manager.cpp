#include "games/ballsort/ball_sort_game_manager.h"

#include <algorithm>

#include "app/game_host.h"
#include "platform/services/settings_store.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/splash.h"
#include "games/ballsort/zozurav_ivududa.h"

namespace zv::zuballsort {

namespace {
constexpr float kLoadingSeconds = 0.35f;  // at speed 1
}

Ref<GameManager> GameManager::Instance;
LoadGameData GameManager::LoadGameData;

void GameManager::Awake() { Instance = this; }

void GameManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void GameManager::LoadGame(const zuballsort::LoadGameData& data, bool showLoading, float speed) {
  LoadGameData = data;
  LoadScene(kPlayScene, showLoading, speed);
  if (const GameHost* host = Host(); host && host->RebuildPending()) {
    if (ZozuravIvududa* root = ZozuravIvududa::ins.Get()) root->Restart();
  }
}

void GameManager::LoadScene(const std::string& name, bool showLoading, float speed) {
  ZozuravIvududa* root = ZozuravIvududa::ins.Get();
  if (!root) return;
  const bool menu = name == kMainMenuScene;
  GameObject* mainMenu = root->MianScene.Get();
  GameObject* play = root->GamePlayScene.Get();
  if (mainMenu) mainMenu->SetActive(menu);
  if (!play) return;
  // Showing the play screen (again) starts the level of LoadGameData on a cleared board: the
  // screen is switched off first so the board restarts even when it was showing.
  play->SetActive(false);
  if (!menu) play->SetActive(true);
  // The loading display: the root's cover for a moment, shorter at higher speeds.
  Splash* splash = root->GetComponent<Splash>();
  GameObject* cover = splash ? splash->LoadingMenu.Get() : nullptr;
  if (!showLoading || !cover) return;
  cover->SetActive(true);
  cover->SetAsLastSibling();
  Invoke("HideLoading", kLoadingSeconds / std::max(speed, 0.1f), [ref = Ref<GameObject>(cover)] {
    if (GameObject* c = ref.Get()) c->SetActive(false);
  });
}

}  // namespace zv::zuballsort
