/*
 * Assembles the game under one root, with GameManager_DrawOneLine as the meeting point: each
 * part's builder stores the objects it made in that component. The level templates go in first
 * because the board area takes them over, and the level menu must exist before its panel can be
 * handed to the hub's selection. A wiring check closes the build.
 */
#include "games/drawline/draw_one_line_game.h"

#include "app/current_game.h"
#include "app/game_catalog.h"
#include "app/game_host.h"
#include "app/theme.h"
#include "games/drawline/draw_one_line_descriptor.h"
#include "games/drawline/draw_one_line_level_set.h"
#include "games/drawline/draw_one_line_screens.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using ZudrawLine::GameManager_DrawOneLine;

constexpr Vec2 kBoardCentre{0, -60};
constexpr float kBoardCard = 1000;

const char* Game() { return kDrawOneLineGame.card.resource; }

// Runs after the builders and passes the field's name along with each reference. previewHolder is
// not in the list: ShowLevelPreview returns quietly when it is null.
void RequireWiring(const GameManager_DrawOneLine& menus) {
  Require(menus.MainMenuPanel, Game(), "MainMenuPanel");
  Require(menus.GameplayPanel, Game(), "GameplayPanel");
  Require(menus.PausePanel, Game(), "PausePanel");
  Require(menus.HowToPlayPanel, Game(), "HowToPlayPanel");
  Require(menus.LevelCompletePanel, Game(), "LevelCompletePanel");
  Require(menus.FailImage, Game(), "FailImage");
  Require(menus.LevelNumberGP, Game(), "LevelNumberGP");
  Require(menus.LevelNumberComplete, Game(), "LevelNumberComplete");
  Require(menus.levelNumberText, Game(), "levelNumberText");
  Require(menus.PlayButton, Game(), "PlayButton");
  Require(menus.ReplayButton, Game(), "ReplayButton");
  Require(menus.LevelButtonsParent, Game(), "LevelButtonsParent");
  Require(menus.LevelHolder, Game(), "LevelHolder");
  Require(menus.shake, Game(), "shake");
  Require(menus.hubSelection, Game(), "hubSelection");
  Require(menus.tutorial, Game(), "tutorial");
}

// The board area: the hub's level selection sits here, so the levels it creates are drawn here,
// and the shake of a failed stroke moves it.
void BuildLevelHolder(GameObject* root, GameManager_DrawOneLine& menus) {
  GameObject* holder = root->GetScene().CreateObject("LevelHolder", root);
  // The zero-sized rect serves as an origin for what hangs on it. The 1000-unit card centred here
  // spans y from -560 to 440, and a 940-unit board leaves a 30-unit rim.
  AddRect(holder, {0.5f, 0.5f}, kBoardCentre, {0, 0});
  auto* selection = holder->AddComponent<LevelSelection>();
  selection->gameName = static_cast<int>(CurrentGame::DrawOneLine);
  selection->category = theme::kNewGames;
  // Needs allLevels to be filled already. A refused level file leaves it empty, and the game is
  // still built.
  selection->levelTemplates = menus.allLevels;
  menus.hubSelection = selection;
  menus.LevelHolder = holder;
  menus.shake = holder->AddComponent<CameraShake>();
  Image* card = theme::CreateCard(holder, "BoardCard", {0.5f, 0.5f}, {0, 0}, {kBoardCard, kBoardCard}, 64);
  card->raycastTarget = false;
}

}  // namespace

// Opened like every training game under the hub's game holder; its level list is the level
// selection's level panel (see game_manager_draw_one_line.h for the two hand-overs).
GameObject* BuildDrawOneLineGame(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject(kDrawOneLineGame.card.key, parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* menus = root->AddComponent<GameManager_DrawOneLine>();
  GameManager_DrawOneLine::Instance = menus;  // the builders below reach it at once
  const ZudrawLine::LevelSet& set = ZudrawLine::ShippedLevels();
  menus->allLevels = ZudrawLine::LevelTemplates(set.levels);

  TrainingGameLook look;
  look.title = kDrawOneLineGame.card.title;
  look.category = theme::kNewGames;
  BuildGameBackground(root, look);
  BuildLevelHolder(root, *menus);
  // Siblings draw in creation order, so the menu covers the board and the HUD, while the pause and
  // help panels come above the menu, from which help can also be opened.
  ZudrawLine::BuildPlayHud(root, *menus);
  ZudrawLine::BuildLevelCompletePanel(root, *menus);
  ZudrawLine::BuildFailImage(root, *menus);
  ZudrawLine::BuildLevelMenu(root, *menus);
  // Has to follow BuildLevelMenu, which sets MainMenuPanel; earlier, a null panel would be handed
  // over.
  menus->hubSelection->LevelSelectionPanelwithLevels = menus->MainMenuPanel;
  ZudrawLine::BuildPausePanel(root, *menus);
  ZudrawLine::BuildHowToPlayPanel(root, *menus);
  RequireWiring(*menus);
  return root;
}

}  // namespace zv
