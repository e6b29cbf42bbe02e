/*
 * Turns a mode's levels and the stored progress into a paged list of tiles, and a tap into a
 * started game. SetGameMode comes first: it fills `_tiles` in level order, deals them out to the
 * pages and then marks the current one, which needs the page ranges set just before. A tap records
 * the selection and redraws the marks; OnClickPlayGame later reads that selection and hands the
 * level to GameManager. LateUpdate keeps the dots in step with the scroller.
 */
#include "games/ballsort/levels_panel.h"

#include <algorithm>

#include "app/game_host.h"
#include "app/shown.h"
#include "app/ui_texts.h"
#include "app/sound_manager.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "games/common/level_menu/level_counter.h"
#include "localization/localization_manager.h"
#include "platform/anim/tween.h"
#include "platform/services/settings_store.h"
#include "platform/ui/image.h"

namespace zv::zuballsort {

Ref<LevelsPanel> LevelsPanel::ins;

namespace {

constexpr const char* kLastLevelPlayed = "LastLevelPlayed";
constexpr const char* kLevelRefused = "This level could not be loaded.";

int ReadInt(const char* key, int fallback) {
  ISettingsStore* settings = ResourceManager::Settings();
  return settings ? settings->GetInt(key, fallback) : fallback;
}

}  // namespace

void LevelsPanel::Awake() { ins = this; }

void LevelsPanel::OnDestroy() {
  // A newer panel may already have taken `ins` in its Awake, so it is cleared only while it still
  // points to this one.
  if (ins.Get() == this) ins.Reset();
}

// Levels count from 1 and `_tiles` from 0: with 50 tiles, 1 gives index 0, while 0 and 51 give
// null.
LevelTileUI* LevelsPanel::Tile(int no) const {
  if (no < 1 || no > static_cast<int>(_tiles.size())) return nullptr;
  return _tiles[static_cast<size_t>(no - 1)].Get();
}

void LevelsPanel::SetGameMode(zuballsort::GameMode mode) {
  _gameMode = mode;
  const std::vector<Level>& levels = ResourceManager::GetLevels(mode);
  ISettingsStore* settings = ResourceManager::Settings();
  const std::string game = ZozuravIvududa::GetGamename();
  for (size_t i = 0; i < levels.size(); ++i) {
    // Tiles left from an earlier call are reused with a new model; only positions past the end of
    // `_tiles` get a new tile.
    if (i >= _tiles.size()) {
      GameObject* parent = _content ? _content.Get() : ObjectPtr();
      GameObject* created = tileTemplate ? GetScene().Instantiate(tileTemplate, parent) : nullptr;
      LevelTileUI* tile = created ? created->GetComponent<LevelTileUI>() : nullptr;
      if (!tile) break;
      // The listener holds a Ref and looks it up at each tap, so a tile that outlives the panel
      // does nothing.
      tile->Clicked.AddListener([self = Ref<LevelsPanel>(this)](LevelTileUI& t) {
        if (LevelsPanel* panel = self.Get()) panel->LevelTileUIOnClicked(t);
      });
      tile->id = static_cast<int>(i) + 1;
      _tiles.push_back(tile);
    }
    LevelTileUI::ViewModel model;
    model.Level = levels[i];
    model.Locked = ResourceManager::IsLevelLocked(mode, levels[i].no);
    model.UnLocked = !model.Locked;
    // Must match the key ResourceManager::CompleteLevel writes: game name, level number,
    // "completed". Without a settings store no level counts as completed.
    model.Completed = settings && settings->GetInt(game + std::to_string(levels[i].no) + "completed") == 1;
    if (LevelTileUI* tile = _tiles[i].Get()) tile->SetViewModel(model);
  }
  // Tiles beyond the mode's levels (a mode with fewer levels) are hidden.
  for (size_t i = levels.size(); i < _tiles.size(); ++i)
    if (LevelTileUI* tile = _tiles[i].Get()) tile->Object().SetActive(false);
  _tiles.resize(std::min(_tiles.size(), levels.size()));
  // The selection referred to a tile's previous model, so it is dropped and the play button falls
  // back to the last played level.
  isLevelSelected = false;
  selectedTileUI.Reset();
  FillPages();
  MarkCurrentTile();
}

void LevelsPanel::FillPages() {
  const int count = static_cast<int>(_tiles.size());
  const int pages = PageCountFor(count, kRows, kColumns);
  GameObject* pagesParent = pager && pager->content ? pager->content.Get() : ObjectPtr();
  // Pages are added but not removed here: the loop goes on from those that exist, and surplus ones
  // are hidden below.
  for (int p = static_cast<int>(gridPanel.size()); p < pages; ++p) {
    GameObject* page = pageTemplate ? GetScene().Instantiate(pageTemplate, pagesParent) : nullptr;
    if (!page) break;
    page->SetName("Page" + std::to_string(p + 1));
    gridPanel.emplace_back(page->AddComponent<GridInfo>());
  }
  std::vector<Ref<GameObject>> tiles;
  tiles.reserve(_tiles.size());
  for (const Ref<LevelTileUI>& tile : _tiles) tiles.emplace_back(tile ? tile->ObjectPtr() : nullptr);
  for (size_t p = 0; p < gridPanel.size(); ++p) {
    GridInfo* info = gridPanel[p].Get();
    if (!info) continue;
    info->SetPage(static_cast<int>(p), kRows, kColumns, count);
    info->levelObjects.clear();
    info->TakeLevels(tiles);
    // A page with an empty range is hidden, but the one with id 0 stays active even when there are
    // no levels.
    info->Object().SetActive(info->startIndex < info->endIndex || info->id == 0);
  }
  RefreshDots();
}

void LevelsPanel::MarkCurrentTile() {
  const int current = ReadInt(kLastLevelPlayed, 1);
  LevelTileUI* tile = Tile(current);
  if (tile) {
    const bool completed = tile->_mViewModel.Completed;
    SetShown(tile->UnLockedSelectedMark, !completed);
    SetShown(tile->UnLockedUnSelectedMark, completed);
    SetShown(tile->selectedMark, completed);  // the green face, so the white number reads
    tile->SetNumberColor(look::kNumberCurrent);
  }
  // Being current is not being selected, so the start button shows here even when this level is
  // completed.
  ShowPlayButton(false);
  // Open the page that holds the current tile.
  if (pager && current >= 1) {
    // The stored level may lie past the end: with 51 stored and 50 tiles no tile is marked, but
    // min(51, 50) - 1 = 49 still asks for the page of the last tile.
    const int page = PageHolding(gridPanel, std::min(current, static_cast<int>(_tiles.size())) - 1);
    pager->startPage = page;
    pager->GoToPage(page, false);
  }
}

void LevelsPanel::LevelTileUIOnClicked(LevelTileUI& tile) {
  if (tile._mViewModel.Locked) return;
  PlayClickSound();
  selectedTileUI = &tile;
  isLevelSelected = true;
  // Each tile first goes back to its unselected look, which also clears the mark of the current
  // tile. The tapped tile is marked after the loop, or this reset would undo it.
  for (const Ref<LevelTileUI>& ref : _tiles) {
    LevelTileUI* t = ref.Get();
    if (!t) continue;
    SetShown(t->selectedMark, false);
    t->SetNumberColor(t->_mViewModel.Completed ? look::kNumberCompleted : look::kNumberOpen);
    SetShown(t->UnLockedSelectedMark, false);
    SetShown(t->UnLockedUnSelectedMark, !t->_mViewModel.Locked);
  }
  const bool completed = tile._mViewModel.Completed;
  if (completed) {
    SetShown(tile.selectedMark, true);
    SetShown(tile.UnLockedUnSelectedMark, true);
  } else {
    SetShown(tile.UnLockedSelectedMark, true);
  }
  tile.SetNumberColor(look::kNumberCurrent);
  ShowPlayButton(completed);
  SetCounter(tile.id);
}

void LevelsPanel::ShowPlayButton(bool completed) {
  SetShown(replayButton, completed);
  SetShown(startButton, !completed);
}

void LevelsPanel::SetCounter(int shown) {
  GameManager* manager = GameManager::Instance.Get();
  if (!manager || !manager->levelNumberText) return;
  const int total = static_cast<int>(ResourceManager::GetLevels(_gameMode).size());
  manager->levelNumberText->SetText(LevelCounterText(shown, total));
}

void LevelsPanel::ShowUnlockedCounter() { SetCounter(ReadInt("TotalLevelsUnlocked", 1)); }

void LevelsPanel::OnClickPlayGame() {
  if (GameHost* host = Host()) {
    host->ChangefadeColor(theme::kNewGames);
    host->LogEvent(ProgressionStatus::Start, ZozuravIvududa::GetGamename() + "_Started");
  }
  // Stays a default level when no tile is found; the check on `map` below answers that case and a
  // level without a map with the same message.
  Level level;
  if (LevelTileUI* tile = isLevelSelected ? selectedTileUI.Get() : nullptr) {
    level = tile->_mViewModel.Level;
  } else {
    const int current = ReadInt(kLastLevelPlayed, 1);
    if (current < 1) return;
    // After the last level the play button replays the last one.
    const int count = static_cast<int>(_tiles.size());
    if (LevelTileUI* t = Tile(std::min(current, count))) level = t->_mViewModel.Level;
  }
  if (level.map.empty()) {
    if (ZozuravIvududa* root = ZozuravIvududa::ins.Get()) root->ShowMessage(kLevelRefused);
    return;
  }
  if (GameManager* manager = GameManager::Instance.Get()) manager->LoadGame({_gameMode, level}, true, 1);
}

void LevelsPanel::Show() {
  GameObject* panel = sheet ? sheet.Get() : ObjectPtr();
  // A tween still running on the panel would go on changing it after the scale is set, so tweens
  // are stopped first.
  TweenSystem::Of(GetScene()).KillAll(panel);
  panel->SetLocalScale(1.0f);
  panel->SetActive(true);  // its PopIn eases it in
}

void LevelsPanel::Hide() {
  PlayClickSound();
  GameObject* panel = sheet ? sheet.Get() : ObjectPtr();
  panel->SetActive(false);
}

bool LevelsPanel::IsOpen() const { return sheet && sheet->ActiveSelf(); }

void LevelsPanel::LateUpdate() {
  // Compares with the page last drawn, so a change of target page redraws the dots without the
  // scroller having to report it.
  if (pager && pager->TargetPage() != shownDotsPage_) RefreshDots();
}

void LevelsPanel::RefreshDots() {
  GameObject* dots = pageDots.Get();
  if (!dots) return;
  const int current = pager ? pager->TargetPage() : 0;
  shownDotsPage_ = current;
  int visiblePages = 0;
  for (const Ref<GridInfo>& info : gridPanel) visiblePages += info && info->startIndex < info->endIndex;
  const float step = 34;
  for (size_t i = 0; i < dots->ChildCount(); ++i) {
    GameObject* dot = dots->Child(i);
    const int page = static_cast<int>(i);
    dot->SetActive(page < visiblePages && visiblePages > 1);
    if (RectTransform* rect = dot->Rect()) {
      // Centres the row on its parent: three pages give x = -34, 0 and 34.
      rect->SetAnchoredPosition({(page - (visiblePages - 1) * 0.5f) * step, 0});
      const float size = page == current ? 26.0f : 18.0f;
      rect->SetSizeDelta({size, size});
    }
    if (auto* image = dot->GetComponent<Image>())
      image->color = page == current ? look::Accent() : theme::kInkSoft.WithAlpha(0.3f);
  }
}

}  // namespace zv::zuballsort
