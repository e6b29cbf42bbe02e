/*
 * Splits a flat list of level buttons into pages and finds the page for an index. SetPage must run
 * before TakeLevels or Holds, which rely on the range it computes.
 */
#include "games/common/level_menu/grid_info.h"

#include <algorithm>

namespace zv {

void GridInfo::SetPage(int pageId, int rows, int columns, int maximum) {
  id = pageId;
  rowsCount = rows;
  columnCount = columns;
  maximumObjects = maximum;
  startIndex = rowsCount * columnCount * id;
  // With 4 rows, 4 columns and 18 objects, page 1 starts at 16 and ends at min(32, 18) = 18.
  endIndex = std::min(rowsCount * columnCount * (id + 1), maximumObjects);
}

void GridInfo::TakeLevels(const std::vector<Ref<GameObject>>& levels) {
  GameObject* parent = container ? container.Get() : ObjectPtr();
  const int last = std::min(endIndex, static_cast<int>(levels.size()));
  for (int i = std::max(startIndex, 0); i < last; ++i) {
    GameObject* button = levels[static_cast<size_t>(i)].Get();
    if (!button) continue;
    levelObjects.emplace_back(button);
    button->SetParent(parent);
    button->SetActive(true);
  }
}

int PageCountFor(int count, int rows, int columns) {
  const int perPage = std::max(1, rows * columns);
  // Rounds up: 18 buttons at 16 per page give 33 / 16 = 2.
  return std::max(1, (count + perPage - 1) / perPage);
}

int PageHolding(const std::vector<Ref<GridInfo>>& pages, int index) {
  for (size_t i = 0; i < pages.size(); ++i)
    if (const GridInfo* page = pages[i].Get(); page && page->Holds(index)) return static_cast<int>(i);
  return 0;
}

}  // namespace zv
