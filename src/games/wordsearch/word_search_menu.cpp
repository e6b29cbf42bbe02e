/*
 * Fills the level list with buttons, marks them from the stored completed count, and turns a press
 * into the stored current level and fresh button icons. Awake settles the saved state and whether
 * the menu shows; Start then creates the buttons, and the mark is applied after that because it
 * works on the levels list. A press travels from the button up to the menu among its parents, and
 * starting play is passed on to the gameplay component above the menu.
 */
#include "games/wordsearch/word_search_menu.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/level_menu/level_counter.h"
#include "games/wordsearch/word_search_gameplay.h"
#include "games/wordsearch/word_search_level_file.h"
#include "games/wordsearch/word_search_prefs.h"
#include "localization/localization_manager.h"

namespace zv {

void WordSearchLevelButton::btnSelectLevel() {
  if (WordSearchMenu* menu = Object().GetComponentInParent<WordSearchMenu>()) {
    PlayClickSound();
    menu->SelectLevel(*this);
  }
}

WordSearchLevelButton* WordSearchMenu::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  return levels[static_cast<std::size_t>(index)].Get();
}

// Built again for the next level ("Completed"), the sub-app goes straight to play; otherwise the
// menu shows.
void WordSearchMenu::Awake() {
  WordSearchPrefs prefs(GetScene());
  const std::string state = prefs.GetGameLastSavedState();
  // A saved state of started play is left as it is, and the menu still shows for it.
  if (state.empty() || state == kStateMainMenu) prefs.SetGamePlayState(kStateMainMenu);
  if (mainMenuScreen) mainMenuScreen->SetActive(state != kStateCompleted);
}

void WordSearchMenu::Start() {
  // A load error only brings up a message; the list is still built with the full count.
  if (!wordsearch::LevelFile::LoadError().empty())
    if (GameHost* host = Host()) host->ShowMessage("Some levels could not be loaded.");
  InstantiateLevel();
  // Applying the mark left the last completed level in the label, so the open level is written
  // over it: with 3 of 20 completed, the numbers passed are 4 and 20.
  WordSearchPrefs prefs(GetScene());
  if (levelNumberTextForMainScreen)
    levelNumberTextForMainScreen->SetText(
        LevelCounterText(prefs.GetCompletedLevelsCount() + 1, totalLevelsToInstantiate));
}

void WordSearchMenu::InstantiateLevel() {
  GameObject* holder = levelsContainer ? levelsContainer.Get() : ObjectPtr();
  std::vector<Ref<GameObject>> objects;
  for (int i = 0; i < totalLevelsToInstantiate && levelButton; ++i) {
    GameObject* o = levelButton(holder);
    auto* b = o ? o->GetComponent<WordSearchLevelButton>() : nullptr;
    if (!b) continue;
    o->SetName(std::to_string(i + 1));
    // The id counts from 1, while the levels list and the stored index count from 0.
    b->id = b->level = i + 1;
    b->names = LevelMarkNames::FiveIcon();
    if (Text* number = b->NumberText()) number->SetText(std::to_string(i + 1));
    // Until the mark is applied just the first level is open, which is already the right state for
    // a mark of 0.
    b->locked = i != 0;
    b->ShowOnly(i == 0 ? LevelMark::AvailableSelected : LevelMark::Locked);
    levels.emplace_back(b);
    objects.emplace_back(o);
  }
  for (const Ref<GridInfo>& page : gridPanel)
    if (page) page->TakeLevels(objects);
  const int mark = WordSearchPrefs(GetScene()).GetCompletedLevelsCount();
  CheckIfUnlockedLevel(mark);
  ShowPageOf(mark);
}

// With n = 3, buttons 0 to 2 become completed and button 3 opens. A mark past the end of the list
// stops at the first missing button, and n = 0 changes nothing.
void WordSearchMenu::CheckIfUnlockedLevel(int n) {
  for (int i = 0; i < n; ++i) {
    WordSearchLevelButton* b = Button(i);
    if (!b) break;
    b->completed = true;
    b->locked = false;
    b->ShowOnly(LevelMark::CompletedUnselected);
    ChangeLevelNumberOnSelection(i + 1);
    ShowStartText(false);
  }
  if (WordSearchLevelButton* b = n > 0 ? Button(n) : nullptr) {
    b->locked = false;
    b->ShowOnly(b->completed ? LevelMark::CompletedUnselected : LevelMark::AvailableSelected);
  }
}

void WordSearchMenu::ChangeLevelNumberOnSelection(int n) {
  if (levelNumberTextForMainScreen)
    levelNumberTextForMainScreen->SetText(LevelCounterText(n, totalLevelsToInstantiate));
}

void WordSearchMenu::SelectLevel(WordSearchLevelButton& button) {
  if (button.completed) {
    button.locked = false;
    // Redrawing the whole list takes the selection off the earlier button before the pressed one
    // is drawn as selected.
    for (const Ref<WordSearchLevelButton>& ref : levels) {
      WordSearchLevelButton* b = ref.Get();
      if (!b) continue;
      b->ShowOnly(b->locked ? LevelMark::Locked
                            : b->completed ? LevelMark::CompletedUnselected : LevelMark::AvailableUnselected);
    }
    button.ShowOnly(LevelMark::CompletedSelected);
    ShowStartText(true);
  } else {
    for (const Ref<WordSearchLevelButton>& ref : levels) {
      WordSearchLevelButton* b = ref.Get();
      if (b && b->locked) b->ShowOnly(LevelMark::Locked);
      if (b && b->completed) b->ShowOnly(LevelMark::CompletedUnselected);
    }
    // The return comes before the store is written, so a press on a locked level leaves the stored
    // level and the label alone.
    if (button.locked) return;
    button.ShowOnly(LevelMark::AvailableSelected);
    ShowStartText(false);
  }
  // The button with id 5 is stored as index 4, while the label gets 5.
  WordSearchPrefs(GetScene()).SetLevelNumber(button.id - 1);
  ChangeLevelNumberOnSelection(button.id);
}

void WordSearchMenu::StartGame() {
  if (WordSearchGameplay* play = Object().GetComponentInParent<WordSearchGameplay>()) play->StartGame();
}

void WordSearchMenu::ShowStartText(bool replay) {
  if (startGameBtnText) startGameBtnText->SetText(Localize(replay ? "Replay Game" : "Start Game"));
}

void WordSearchMenu::ShowPageOf(int index) {
  PagedSnapScroller* p = pager.Get();
  if (!p) return;
  const int page = PageHolding(gridPanel, index);
  // The page goes into the start page as well as the jump, so both name the page that holds the
  // level.
  p->startPage = page;
  p->GoToPage(page, false);
}

}  // namespace zv
