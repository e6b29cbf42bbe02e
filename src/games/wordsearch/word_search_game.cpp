#include "games/wordsearch/word_search_game.h"

#include "games/wordsearch/word_search_gameplay.h"
#include "games/wordsearch/word_search_level_file.h"
#include "games/wordsearch/word_search_menu.h"
#include "games/wordsearch/word_search_screens.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv {

GameObject* BuildWordSearchGame(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("WordSearch", parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* menu = root->AddComponent<WordSearchMenu>();
  auto* play = root->AddComponent<WordSearchGameplay>();
  menu->totalLevelsToInstantiate = wordsearch::LevelFile::Count();
  BuildWordSearchPlayScreen(root, *play)->SetActive(false);
  BuildWordSearchCompletePanel(root, *play)->SetActive(false);
  BuildWordSearchMenuScreen(root, *menu, *play);
  return root;
}

}  // namespace zv
