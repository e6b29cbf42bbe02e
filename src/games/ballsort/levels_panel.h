// zuballsort::LevelsPanel: the main menu's level list (class-wide `ins`). Setting the game mode
// builds one tile per level of the mode (from `tileTemplate`, under `_content`), gives each its
// view model from the stored progress, spreads them over the puzzle menus' grid pages (GridInfo)
// of kRows x kColumns tiles in a horizontal paged scroller and marks the current tile ("LastLevelPlayed"). Tapping an open
// tile selects it (selection marks, number colours, play or replay button, level counter);
// OnClickPlayGame starts the selected level, else level "LastLevelPlayed". Show and Hide animate
// the panel. Main thread only.
#pragma once

#include <vector>

#include "games/ballsort/rules/level_data.h"
#include "games/ballsort/level_tile_ui.h"
#include "games/common/level_menu/grid_info.h"
#include "platform/core/scene.h"
#include "platform/ui/paged_scroller.h"

namespace zv::zuballsort {

class LevelsPanel : public Component {
 public:
  static constexpr int kRows = 5;
  static constexpr int kColumns = 4;
  static Ref<LevelsPanel> ins;

  Template tileTemplate;
  Template pageTemplate;        // one empty page, laid out as a kRows x kColumns grid
  Ref<GameObject> _content;     // where new tiles are created before they go onto their page
  Ref<PagedSnapScroller> pager;  // its content holds the pages
  Ref<GameObject> pageDots;     // one dot per page, the current one highlighted
  bool isLevelSelected = false;
  Ref<LevelTileUI> selectedTileUI;
  Ref<GameObject> startButton, replayButton;
  Ref<GameObject> sheet;  // the visible list, shown and hidden by Show / Hide
  std::vector<Ref<GridInfo>> gridPanel;  // the pages (games/common/level_menu), on the page objects
  std::vector<Ref<LevelTileUI>> _tiles;
  zuballsort::GameMode _gameMode = zuballsort::GameMode::Easy;

  zuballsort::GameMode GameMode() const { return _gameMode; }
  void SetGameMode(zuballsort::GameMode mode);
  void LevelTileUIOnClicked(LevelTileUI& tile);
  void OnClickPlayGame();
  void Show();
  void Hide();
  bool IsOpen() const;
  // Level counter: "(" + shown + "/" + (levels of the mode + 1) + ")"; ShowUnlockedCounter shows
  // "TotalLevelsUnlocked".
  void SetCounter(int shown);
  void ShowUnlockedCounter();

  // The tile of level `no` (1-based), or null.
  LevelTileUI* Tile(int no) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void FillPages();
  void MarkCurrentTile();
  void ShowPlayButton(bool completed);
  void RefreshDots();
  int shownDotsPage_ = -1;
};

}  // namespace zv::zuballsort
