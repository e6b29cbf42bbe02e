// The screens of the word search sub-app, built in code under its root: the menu with the level
// list, the play screen (header, board, selection bubble, word bank) and the level-complete
// panel. Sizes in canvas pixels. Main thread only.
#pragma once

#include <string>

#include "app/theme.h"

namespace zv {

class GameObject;
class WordSearchGameplay;
class WordSearchMenu;

namespace wordsearch_look {
inline const Color kAccent = Color::Hex(0x6C5CE7);
inline const Color kAccentDeep = Color::Hex(0x4B3CC4);
inline const Color kAccentPale = Color::Hex(0xE9E6FD);
}  // namespace wordsearch_look

GameObject* BuildWordSearchMenuScreen(GameObject* root, WordSearchMenu& menu, WordSearchGameplay& play);
GameObject* BuildWordSearchPlayScreen(GameObject* root, WordSearchGameplay& play);
GameObject* BuildWordSearchCompletePanel(GameObject* root, WordSearchGameplay& play);
// One word label of the bank.
GameObject* BuildWordSearchBankLabel(GameObject* parent, const std::string& word);

}  // namespace zv
