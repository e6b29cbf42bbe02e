/*
 * Builds the sub-app's object tree: a stretched root that carries the menu and play components,
 * then the screens, whose builders are handed those components. The Require calls check the
 * resulting references, so they must follow all the builders.
 */
#include "games/wordsearch/word_search_game.h"

#include "games/wordsearch/word_search_descriptor.h"
#include "games/wordsearch/word_search_gameplay.h"
#include "games/wordsearch/word_search_level_file.h"
#include "games/wordsearch/word_search_menu.h"
#include "games/wordsearch/word_search_screens.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"

namespace zv {

GameObject* BuildWordSearchGame(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("WordSearch", parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* menu = root->AddComponent<WordSearchMenu>();
  auto* play = root->AddComponent<WordSearchGameplay>();
  // Count() loads the level file if nothing has yet, so the menu has its number of levels before
  // its screen is built.
  menu->totalLevelsToInstantiate = wordsearch::LevelFile::Count();
  BuildWordSearchPlayScreen(root, *play)->SetActive(false);
  BuildWordSearchCompletePanel(root, *play)->SetActive(false);
  BuildWordSearchMenuScreen(root, *menu, *play);
  const std::string_view owner = kWordSearchGame.card.resource;
  Require(play->board, owner, "board");
  Require(play->levelCompleteScreen, owner, "levelCompleteScreen");
  Require(play->bankParent, owner, "bankParent");
  Require(play->hintButton, owner, "hintButton");
  Require(menu->mainMenuScreen, owner, "mainMenuScreen");
  Require(menu->levelNumberTextForMainScreen, owner, "levelNumberTextForMainScreen");
  Require(menu->startGameBtnText, owner, "startGameBtnText");
  // The board's own references can be looked at only when there is a board; its absence is already
  // covered by the first check above.
  if (WordSearchBoard* board = play->board.Get()) {
    Require(board->cellLayer, owner, "cellLayer");
    Require(board->selectionBand, owner, "selectionBand");
  }
  return root;
}

}  // namespace zv
