// Per-child layout overrides, and the preferred size the layout groups use for a child:
// a LayoutElement's preferred width/height when set (>= 0), else the preferred size of a layout
// group on the child, else of a Text on it (wrapped to `wrapWidth` when > 0, else to its own
// width), else the child's current rect size.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;  // layout groups skip this child
  float preferredWidth = -1;  // < 0: not set
  float preferredHeight = -1;
};

Vec2 PreferredLayoutSize(const GameObject& o, float wrapWidth = -1);
// Active children with a rect transform that do not ignore layout, in order.
std::vector<GameObject*> LayoutChildren(const GameObject& parent);

}  // namespace zv
