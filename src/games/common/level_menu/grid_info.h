// GridInfo: one page of a paged list of level buttons. A page covers the button indices
// startIndex .. endIndex - 1 of the menu's list: startIndex = rowsCount × columnCount × id and
// endIndex = min(rowsCount × columnCount × (id + 1), maximumObjects). TakeLevels moves those buttons,
// in order, under the page's container (the page's own object unless set), keeps them in
// levelObjects and shows them. Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv {

class GridInfo : public Component {
 public:
  int id = 0;  // page index
  int rowsCount = 0;
  int columnCount = 0;
  int maximumObjects = 0;
  int startIndex = 0;
  int endIndex = 0;
  std::vector<Ref<GameObject>> levelObjects;
  Ref<GameObject> container;  // parent of the page's buttons; null: this object

  // Sets the page's shape and computes its index range.
  void SetPage(int pageId, int rows, int columns, int maximum);
  // Moves levels[startIndex .. endIndex - 1] onto the page (indices past the list are skipped).
  void TakeLevels(const std::vector<Ref<GameObject>>& levels);
  bool Holds(int index) const { return index >= startIndex && index < endIndex; }
};

// Pages needed for `count` buttons at rows × columns per page (at least one).
int PageCountFor(int count, int rows, int columns);
// Index in `pages` of the page holding button index `index` (0 when none does).
int PageHolding(const std::vector<Ref<GridInfo>>& pages, int index);

}  // namespace zv
