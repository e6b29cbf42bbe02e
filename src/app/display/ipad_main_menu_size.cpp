/*
 * Fits a fixed number of grid columns into the available width on tablets.
 */
#include "app/display/ipad_main_menu_size.h"

#include <algorithm>

#include "app/display/tablet.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/layout_group.h"

namespace zv {

void iPadMainMenuSize::Start() {
  auto* grid = GetComponent<GridLayoutGroup>();
  if (!grid || !IsTablet(GetScene())) return;
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kTabletColumns;
  if (const RectTransform* rect = Object().Rect()) {
    const float inner = rect->Size().x - grid->padding.left - grid->padding.right;
    // Three columns have two gaps: an inner width of 620 with spacing 10 gives (620 - 20) / 3 =
    // 200.
    const float cell = (inner - grid->spacing.x * (kTabletColumns - 1)) / kTabletColumns;
    // A rect without usable width would give a cell of 0 or less, so the old width stays.
    if (cell > 0) grid->cellSize.x = std::min(grid->cellSize.x, cell);
  }
  grid->LayoutNow();
}

}  // namespace zv
