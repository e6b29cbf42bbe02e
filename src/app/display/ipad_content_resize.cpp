/*
 * Swaps the grid's cell size on tablets and lays it out at once; elsewhere the grid keeps its own
 * cells.
 */
#include "app/display/ipad_content_resize.h"

#include "app/display/tablet.h"
#include "platform/core/scene.h"
#include "platform/ui/layout_group.h"

namespace zv {

void iPadContentResize::Start() {
  auto* grid = GetComponent<GridLayoutGroup>();
  if (!grid || !IsTablet(GetScene())) return;
  grid->cellSize = customSize ? Vec2{xsize, ysize} : Vec2{kDefaultWidth, kDefaultHeight};
  grid->LayoutNow();
}

}  // namespace zv
