// Keyboard focus inside scroll views: the scroll views (ScrollRect) and pagers (PagedSnapScroller)
// around a button, scrolling a button into view, and the Tab order that keeps each scroll view's
// buttons together. Canvas rects in design pixels (y up). Main thread.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv {

// One scroll view or pager page around an object: `object` is the scroll view's object (or the
// page), `view` its viewport's canvas rect (the page's rect).
struct FocusScroller {
  const GameObject* object = nullptr;
  Rect view;
};

// The scroll views and pages around `object` whose content holds it, outermost first (a pager
// gives itself, then the page).
std::vector<FocusScroller> ScrollersAround(const GameObject& object);

// True while a pager around `object` shows (or glides to) another page than the one holding it.
bool OnPageNotShown(const GameObject& object);

// Scrolls every scroll view around `object` at once so that its rect grown by `margin` shows,
// and turns every pager around it to its page (without a glide).
void RevealInScrollers(const GameObject& object, float margin);

// The indices of `rects` in reading order (see ReadingOrder), where the items sharing a scroller
// (`scrollers[i]`, outermost first) are read together in the place of that scroller's view.
std::vector<int> ScrolledReadingOrder(const std::vector<Rect>& rects,
                                      const std::vector<std::vector<FocusScroller>>& scrollers, bool rightToLeft);

}  // namespace zv
