/*
 * Builds the level tiles, keeps their states in step with the stored progress and starts the
 * chosen level. The first OnEnable creates the pages and tiles; later ones only reread the stored
 * values through CheckIfUnlockedLevel. Choosing a tile writes its number to the stored level, and
 * StartGame reads that number back, so the stored value is the link between choosing and playing.
 * Tile ids and the stored level count from 1, while the completed and unlocked values and the
 * level hub's entries count from 0.
 */
#include "games/circles/main_screen_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/circles/stored_values_manager.h"
#include "games/common/level_menu/level_counter.h"
#include "platform/core/scene.h"

namespace zv::circles {

namespace {

constexpr const char* kStartGame = "Start Game";
constexpr const char* kReplayGame = "Replay Game";

}  // namespace

// --- one tile ---

void Store_LevelSelection_Values::ShowLocked() {
  locked = true;
  ShowOnly(LevelMark::Locked);
}

void Store_LevelSelection_Values::ShowState(bool isCompleted, bool selected) {
  locked = false;
  ShowOnly(isCompleted ? (selected ? LevelMark::CompletedSelected : LevelMark::CompletedUnselected)
                       : (selected ? LevelMark::AvailableSelected : LevelMark::AvailableUnselected));
}

void Store_LevelSelection_Values::btnSelectLevel() {
  PlayClickSound();
  SelectLevel();
}

// Makes this tile the selected one and prepares the start button for a first play or a replay. It
// reaches the other tiles through the main-screen hub, so hubs must have been filled in by
// InstantiateLevel.
void Store_LevelSelection_Values::SelectLevel() {
  // Raised before the lock test, so a tap on a locked tile also updates the detail text.
  hubs.ui->activationOfLevelDetailText.Raise(id == 1);
  if (locked && !completed) return;
  const std::vector<Store_LevelSelection_Values*> all = hubs.mainScreen->GetAllLevelsOnMainScreen.Raise();
  // Every earlier open tile loses its selection; the solved ones stay completed.
  for (Store_LevelSelection_Values* b : all) {
    // Locked tiles are passed over because ShowState would clear their lock and show them as open.
    if (!b || b == this || b->locked) continue;
    b->ShowState(b->completed, false);
  }
  ShowState(completed, true);
  hubs.stored->setLevelIndex.Raise(id);
  hubs.ui->SetLevelsNumberOnSelection.Raise(id);
  if (completed) {
    hubs.input->delagateEventToResetAllInput.Raise();
    hubs.ui->SetTextForStartButton.Raise(kReplayGame);
    hubs.game->resetGameCompleteValue.Raise();
    hubs.game->replayGame = true;
  } else {
    hubs.ui->SetTextForStartButton.Raise(kStartGame);
    hubs.game->replayGame = false;
  }
}

// --- the menu ---

void MainScreenManager::OnEnable() {
  CirclesComponent::OnEnable();
  if (!built_) {
    built_ = true;
    hubs.mainScreen->scrollValue = 0;
    InstantiateLevel();
  } else {
    CheckIfUnlockedLevel();
  }
}

void MainScreenManager::Subscribe() {
  Slots().Add(hubs.ui->GetLevelsCountInGame, [this] { return totalLevelsCount; });
  // Hands out plain pointers to the tiles that still exist, gathered afresh for each request.
  Slots().Add(hubs.mainScreen->GetAllLevelsOnMainScreen, [this] {
    std::vector<Store_LevelSelection_Values*> out;
    for (const Ref<Store_LevelSelection_Values>& b : levels)
      if (b) out.push_back(b.Get());
    return out;
  });
  Slots().Add(hubs.ui->SetLevelsNumberOnSelection, [this](int n) { ChangeLevelNumberOnSelection(n); });
}

// The count has to come first, since BuildPages lays out that many levels, and BuildPages has to
// run before the holder is read, since it sets levelsContainer.
void MainScreenManager::InstantiateLevel() {
  // The number of levels is the level file's, asked of the level manager.
  totalLevelsCount = totalLevelsToInstantiate = hubs.levels->GetLevelsCountInGame.Raise();
  BuildPages();
  GameObject* holder = levelsContainer ? levelsContainer.Get() : ObjectPtr();
  std::vector<Ref<GameObject>> objects;
  for (int i = 0; i < totalLevelsToInstantiate && levelButtonTemplate; ++i) {
    GameObject* o = Instantiate(levelButtonTemplate, holder);
    auto* b = o ? o->GetComponent<Store_LevelSelection_Values>() : nullptr;
    if (!b) continue;
    o->SetName(std::to_string(i + 1));
    // The tile gets its own copy of the hubs here; SelectLevel works through them.
    b->hubs = hubs;
    b->names = LevelMarkNames::FiveIcon();
    b->id = b->level = i + 1;
    if (Text* number = b->NumberText()) number->SetText(std::to_string(b->id));
    b->ShowLocked();
    // Level 1 starts out selected. CheckIfUnlockedLevel, at the end of the build, moves the
    // selection according to the stored progress.
    if (i == 0) {
      b->ShowState(false, true);
      hubs.stored->setLevelIndex.Raise(1);
      ChangeLevelNumberOnSelection(1);
      hubs.game->replayGame = false;
    }
    o->SetActive(false);
    levels.emplace_back(b);
    objects.emplace_back(o);
  }
  for (const Ref<GridInfo>& page : gridPanel)
    if (page) page->TakeLevels(objects);
  CheckIfUnlockedLevel();
}

// Does nothing once gridPanel holds pages, so the list is never built twice. The height counts one
// gap for each row: 5 rows with cell 100 and gap 20 give 600.
void MainScreenManager::BuildPages() {
  if (!pagesParent || !gridPanel.empty()) return;
  const float height = pagesLayout.rows * (pagesLayout.cell + pagesLayout.gap);
  LevelPages pages = BuildLevelPages(pagesParent.Get(), {0.5f, 1}, {pagesRect.x, pagesRect.y}, {pagesRect.w, height},
                                     totalLevelsToInstantiate, pagesLayout);
  gridPanel = pages.pages;
  levelsContainer = pages.buttonsParent;
  levelPager = pages.pager;
}

// Rereads every tile's state, then selects one level and brings the stored level, replay flag,
// label, start button and page into line with it.
void MainScreenManager::CheckIfUnlockedLevel() {
  StoredValuesHub& stored = *hubs.stored;
  Store_LevelSelection_Values* chosen = nullptr;
  for (int i = 0; i < totalLevelsCount && i < static_cast<int>(levels.size()); ++i) {
    Store_LevelSelection_Values* b = levels[static_cast<std::size_t>(i)].Get();
    if (!b) continue;
    // Asked with the zero-based index: the tile with id 3 reads entry 2.
    b->completed = stored.getLevelCompletedBoolValue.Raise(i) == kTrue;
    const bool unlocked = i == 0 || stored.getLevelUnlockedBoolValue.Raise(i) == kTrue;
    // Completed is tested before unlocked, so a solved level shows as open even if its unlocked
    // value is not set.
    if (b->completed)
      b->ShowState(true, false);
    else if (unlocked)
      b->ShowState(false, false);
    else
      b->ShowLocked();
    // Later matches overwrite earlier ones, so the highest open unsolved level wins. With levels 1
    // and 2 solved and 3 unlocked, chosen ends as level 3 and 3 is stored.
    if (unlocked && !b->completed) chosen = b;
  }
  // The open level after the solved ones; with every level solved, level 1 (to replay).
  if (!chosen && !levels.empty()) chosen = levels.front().Get();
  if (!chosen) return;
  chosen->ShowState(chosen->completed, true);
  stored.setLevelIndex.Raise(chosen->id);
  hubs.game->replayGame = chosen->completed;
  ChangeLevelNumberOnSelection(chosen->id);
  hubs.ui->SetTextForStartButton.Raise(chosen->completed ? kReplayGame : kStartGame);
  ShowPageOf(chosen->id);
}

void MainScreenManager::ChangeLevelNumberOnSelection(int n) {
  if (levelNumberTextForMainScreen) levelNumberTextForMainScreen->SetText(LevelCounterText(n, totalLevelsCount));
}

// PageHolding takes a zero-based position, hence level - 1. startPage is updated even when the
// pager already targets that page.
void MainScreenManager::ShowPageOf(int level) {
  PagedSnapScroller* pager = levelPager.Get();
  if (!pager) return;
  const int page = PageHolding(gridPanel, level - 1);
  pager->startPage = page;
  if (pager->TargetPage() != page) pager->GoToPage(page, false);
}

void MainScreenManager::StartGame() {
  GameHost* host = Host();
  if (host) host->ChangefadeColor(1);
  const int level = hubs.stored->getLevelIndex.Raise();
  // A stored level outside the list, which includes any level while the list is empty, starts
  // nothing.
  if (level < 1 || level > totalLevelsCount) return;
  PlayClickSound();
  hubs.ui->showGameplayScreen.Raise();
  hubs.ui->GetLevelsNumber.Raise(level);
  hubs.game->resetGameCompleteValue.Raise();
  hubs.input->delagateEventToResetAllInput.Raise();
  // The old path is hidden while allLine still names its lines, and only then forgotten, before
  // the new level is built.
  hubs.lines->HideLine.Raise();
  hubs.lines->clearListOflines.Raise();
  // Stored level 3 builds entry 2 of the file.
  hubs.levels->GenerateCurrentLevel.Raise(level - 1);
  hubs.game->gaemPlayStarted = true;
  if (host) host->LogEvent(ProgressionStatus::Start, host->OpenGameName() + "_Started");
}

void MainScreenManager::GoToMainMenu() {
  GameHost* host = Host();
  if (host) host->ChangefadeColor(0);
  PlayClickSound();
  if (host) host->btnBackToMainMenu();
}

}  // namespace zv::circles
