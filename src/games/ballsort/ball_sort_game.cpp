#include "games/ballsort/ball_sort_game.h"

#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/ball_sort_screens.h"
#include "games/ballsort/splash.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv {

// The root "ZozuravIvududa" (stretched over the hub's game layer) with its controllers, the main
// menu, the play screen (which holds the board's anchor) and the loading cover on top.
GameObject* BuildBallSortGame(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("ZozuravIvududa", parent);
  root->AddComponent<RectTransform>()->Stretch();
  root->AddComponent<ZozuravIvududa>();
  auto* manager = root->AddComponent<zuballsort::GameManager>();
  auto* splash = root->AddComponent<zuballsort::Splash>();
  GameObject* menu = zuballsort::BuildMainMenuScreen(root, *manager);
  menu->SetActive(false);  // the splash shows it
  zuballsort::BuildPlayScreen(root);
  splash->MainMenu = menu;
  splash->LoadingMenu = zuballsort::BuildLoadingCover(root);
  return root;
}

}  // namespace zv
