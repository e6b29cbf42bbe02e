// The paged grid of a puzzle level menu: a horizontal PagedSnapScroller ("LevelPager") whose
// pages ("Page1", "Page2", ...) each carry a GridInfo and are vertical scroll views (with a
// ScrollConflictManager handing sideways drags to the pager) holding a centred grid of tiles,
// plus a row of page dots ("PageDots") under the pager and a hidden holder ("LevelButtons")
// where the menu first creates its buttons. AttachLevelPages hands the pages, the holder and the
// pager to a PuzzleLevelMenu. Sizes in canvas pixels. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/level_menu/grid_info.h"
#include "games/common/level_menu/puzzle_level_menu.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroller.h"

namespace zv {

struct LevelPagesLayout {
  int rows = 4;
  int columns = 4;
  float cell = 176;
  float gap = 34;
  Color dotOn = Color::Hex(0x13A89E);
  Color dotOff = Color::Hex(0xC9CFDC);
};

struct LevelPages {
  PagedSnapScroller* pager = nullptr;
  std::vector<Ref<GridInfo>> pages;
  GameObject* buttonsParent = nullptr;
};

// Builds the pager (placed with Place(anchor, pos, size)) for `levelCount` buttons, the dots just
// below it, and the button holder, under `parent`.
LevelPages BuildLevelPages(GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, int levelCount,
                           const LevelPagesLayout& layout = {});
void AttachLevelPages(PuzzleLevelMenu& menu, const LevelPages& pages);

// The dots under a pager: the target page's dot is a wide pill in dotOn, the others small dots.
class LevelPageDots : public Component {
 public:
  Ref<PagedSnapScroller> pager;
  std::vector<Ref<Image>> dots;
  Color dotOn, dotOff;
  float dotSize = 22;

 protected:
  void LateUpdate() override;

 private:
  int shown_ = -1;
};

}  // namespace zv
