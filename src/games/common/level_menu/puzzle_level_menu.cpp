/*
 * Keeps a puzzle's level progress in the settings store and mirrors it on the level buttons.
 * SetUpLevels has to run first, since it reads the stored level, creates and pages the buttons and
 * paints them. A press then goes through SelectLevel, which repaints the buttons from the store
 * before marking the chosen one, while CompleteSelectedLevel writes progress and repaints.
 * currentUnlockedLevel follows the stored level and selectedLevel moves among the unlocked ones;
 * both can stand one past LevelCount once the last level is done.
 */
#include "games/common/level_menu/puzzle_level_menu.h"

#include <algorithm>

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/level_menu/level_counter.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv {

ISettingsStore& PuzzleLevelMenu::Settings() const { return *GetScene().GetServices().settings; }

int PuzzleLevelMenu::StoredCurrentLevel() const { return Settings().GetInt(policy.keys.CurrentLevel()); }

bool PuzzleLevelMenu::IsUnlocked(int level) const {
  return Settings().GetString(policy.keys.Unlocked(level)) == kLevelUnlockedValue;
}

bool PuzzleLevelMenu::IsCompleted(int level) const {
  return Settings().GetString(policy.keys.Completed(level)) == kLevelCompletedValue;
}

// Levels count from 1 and the vector from 0, so level 1 is at index 0. A number outside the list,
// such as the one after the last level, gives null, and SelectLevelNumber then does nothing.
LevelSelectButton* PuzzleLevelMenu::ButtonOf(int level) const {
  if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
  GameObject* o = levels[static_cast<size_t>(level - 1)].Get();
  return o ? o->GetComponent<LevelSelectButton>() : nullptr;
}

std::string PuzzleLevelMenu::AnalyticsName() const {
  const GameHost* host = Host();
  const std::string open = host ? host->OpenGameName() : std::string();
  return open.empty() ? Object().Name() : open;
}

int PuzzleLevelMenu::PageOf(int level) const { return PageHolding(gridPanel, level - 1); }

// Yields only buttons that sit on a page, in page order. CheckLevelsData paints through this list,
// whereas ResetLevelButtons walks `levels`, so a button on no page is reset but not painted again.
std::vector<LevelSelectButton*> PuzzleLevelMenu::PagedButtons() const {
  std::vector<LevelSelectButton*> out;
  for (const Ref<GridInfo>& page : gridPanel) {
    if (!page) continue;
    for (const Ref<GameObject>& o : page->levelObjects)
      if (o)
        if (auto* b = o->GetComponent<LevelSelectButton>()) out.push_back(b);
  }
  return out;
}

void PuzzleLevelMenu::SetUpLevels() {
  ISettingsStore& store = Settings();
  const LevelMenuKeys& keys = policy.keys;
  // A stored level of 0 counts as the first run. Level 1 must be unlocked as well as made current,
  // because SelectLevel refuses a level without the unlocked value.
  if (store.GetInt(keys.CurrentLevel()) == 0) {
    store.SetString(keys.Unlocked(1), kLevelUnlockedValue);
    store.SetInt(keys.CurrentLevel(), 1);
  }
  // With 50 levels and 51 stored after the last completion, clamping writes 50 back, so level 50
  // is the current one again. Without it 51 stays stored and only the selection is brought back,
  // further down.
  if (policy.clampStoredLevel && store.GetInt(keys.CurrentLevel()) > LevelCount)
    store.SetInt(keys.CurrentLevel(), LevelCount);
  currentUnlockedLevel = selectedLevel = store.GetInt(keys.CurrentLevel());

  GameObject* holder = LevelButtonsParent ? LevelButtonsParent.Get() : ObjectPtr();
  for (int level = 1; level <= LevelCount && LevelSelectionButton; ++level) {
    GameObject* o = Instantiate(LevelSelectionButton, holder);
    if (!o) continue;
    o->SetLocalScale(1);
    o->SetName(std::to_string(level));
    if (auto* b = o->GetComponent<LevelSelectButton>()) {
      b->level = level;
      // Level 5 gets id 5 when firstId is 1 and id 4 when it is 0.
      b->id = level - 1 + policy.firstId;
      b->names = policy.marks;
    }
    levels.emplace_back(o);
  }
  // The pages take their buttons from the finished list, and CheckLevelsData finds buttons only
  // through the pages, so this step stays between the two.
  for (const Ref<GridInfo>& page : gridPanel)
    if (page) page->TakeLevels(levels);

  CheckLevelsData();
  // No button carries a level past the last, so CheckLevelsData selected nothing in that case.
  // With 51 stored of 50, level 50 is selected here while currentUnlockedLevel stays 51, so it is
  // offered as a replay.
  if (selectedLevel > LevelCount) {
    selectedLevel = LevelCount;
    SelectLevelNumber(LevelCount);
  }
  ShowLevelNumber(store.GetInt(keys.CurrentLevel()));
  levelsSetUp_ = true;
}

// Puts the buttons back to their unselected look from the stored progress and hides both action
// buttons. SelectLevel relies on this to clear the previous selection before it marks the new one.
void PuzzleLevelMenu::ResetLevelButtons() {
  for (const Ref<GameObject>& o : levels) {
    LevelSelectButton* b = o ? o->GetComponent<LevelSelectButton>() : nullptr;
    if (!b) continue;
    b->HideAllMarks();
    b->SetNumberColor(LockedColor);
    if (IsCompleted(b->level)) {
      b->SetMark(LevelMark::CompletedUnselected, true);
      b->SetNumberColor(CompletedColor);
    }
    if (b->level == currentUnlockedLevel) b->SetMark(LevelMark::AvailableUnselected, true);
    if (!IsUnlocked(b->level)) b->SetMark(LevelMark::Locked, true);
  }
  if (PlayButton) PlayButton->SetActive(false);
  if (ReplayButton) ReplayButton->SetActive(false);
}

void PuzzleLevelMenu::CheckLevelsData() {
  for (LevelSelectButton* b : PagedButtons()) {
    const int level = b->level;
    if (Text* number = b->NumberText()) number->SetText(b->Object().Name());
    if (IsUnlocked(level)) {
      b->SetMark(LevelMark::Locked, false);
    } else {
      b->SetMark(LevelMark::Locked, true);
      b->SetNumberColor(LockedColor);
    }
    if (IsCompleted(level)) {
      b->SetMark(LevelMark::CompletedUnselected, true);
      b->SetMark(LevelMark::CompletedSelected, false);
      b->SetNumberColor(CompletedColor);
    }
    if (level == currentUnlockedLevel) {
      b->SetMark(LevelMark::AvailableUnselected, false);
      b->SetMark(LevelMark::AvailableSelected, true);
      b->SetNumberColor(SelectedColor);
      // SelectLevel resets all buttons in the middle of this loop and also runs
      // policy.onLevelSelected, so that callback can fire during SetUpLevels, before the label is
      // written.
      if (selectedLevel == currentUnlockedLevel) SelectLevel(*b);
    }
  }
}

void PuzzleLevelMenu::SelectLevel(LevelSelectButton& button) {
  const int level = button.level;
  if (!IsUnlocked(level)) return;
  ResetLevelButtons();
  if (level == currentUnlockedLevel) {
    button.SetMark(LevelMark::AvailableUnselected, false);
    button.SetMark(LevelMark::AvailableSelected, true);
    button.SetNumberColor(SelectedColor);
    if (PlayButton) PlayButton->SetActive(true);
  }
  if (IsCompleted(level)) {
    button.SetMark(LevelMark::CompletedUnselected, false);
    button.SetMark(LevelMark::CompletedSelected, true);
    button.SetNumberColor(SelectedColor);
    if (ReplayButton) ReplayButton->SetActive(true);
  }
  // Set before the page turn and the callback, so onLevelSelected already sees the new selection.
  selectedLevel = level;
  ShowSelectedPage(level);
  if (policy.onLevelSelected) policy.onLevelSelected(level);
}

void PuzzleLevelMenu::SelectLevelNumber(int level) {
  if (LevelSelectButton* b = ButtonOf(level)) SelectLevel(*b);
}

void PuzzleLevelMenu::btnSelectLevel(LevelSelectButton& button) {
  PlayClickSound();
  SelectLevel(button);
  if (policy.labelFollowsPress) ShowLevelNumber(button.level);
}

void PuzzleLevelMenu::CompleteSelectedLevel() {
  // Completing level 7 as the newest unlocks 8, marks 7 completed, and stores and selects 8.
  // Replaying level 3 at that point stores nothing and moves the selection to 4. Completing level
  // 50 of 50 leaves 51 in both the store and the selection.
  if (selectedLevel == currentUnlockedLevel) {
    ISettingsStore& store = Settings();
    const int current = store.GetInt(policy.keys.CurrentLevel());
    store.SetString(policy.keys.Unlocked(current + 1), kLevelUnlockedValue);
    store.SetString(policy.keys.Completed(current), kLevelCompletedValue);
    store.SetInt(policy.keys.CurrentLevel(), current + 1);
    currentUnlockedLevel = selectedLevel = current + 1;
  } else {
    ++selectedLevel;
  }
  ResetLevelButtons();
  CheckLevelsData();
}

// After the last level the stored current level is one past the count; the counter stops at it.
void PuzzleLevelMenu::ShowLevelNumber(int level) {
  level = std::min(level, LevelCount);
  if (levelNumber) levelNumber->SetText(LevelCounterText(level, LevelCount));
}

void PuzzleLevelMenu::ShowSelectedPage(int level) {
  PagedSnapScroller* pager = levelPager.Get();
  if (!pager) return;
  const int page = PageOf(level);
  pager->startPage = page;
  // levelsSetUp_ is still false for selections made inside SetUpLevels, so those reach their page
  // without the glide, as do selections made while the pager is inactive.
  if (pager->TargetPage() != page) pager->GoToPage(page, levelsSetUp_ && pager->IsActiveAndEnabled());
}

}  // namespace zv
