/*
 * Works out which scroll views and pager pages hold an object by climbing its parents, and uses
 * that for focus. ScrollersAround turns the climb into a chain of canvas rects, which
 * ScrolledReadingOrder takes per item to keep a scroller's items together. OnPageNotShown and
 * RevealInScrollers repeat the climb on the live components, the first to test pages, the second
 * to turn and scroll them.
 */
#include "platform/input/focus_scrolling.h"

#include <algorithm>

#include "platform/input/keyboard_focus.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_geometry.h"

namespace zv {

namespace {

// The content object itself does not count as inside, and a missing content holds nothing.
bool InContent(const GameObject& object, const GameObject* content) {
  return content && &object != content && object.IsChildOf(content);
}

// Sorts one nesting level: items whose chain ends here stand alone, the rest are gathered under
// chain[depth] and sorted as a block by its view, then ordered inside by recursion. With chains
// {}, {A}, {A} and A's view above item 0, the result is 1, 2, 0 if 1 reads before 2.
void OrderGroup(const std::vector<Rect>& rects, const std::vector<std::vector<FocusScroller>>& scrollers,
                const std::vector<int>& members, size_t depth, bool rightToLeft, std::vector<int>& out) {
  struct Entry {
    const GameObject* scroller = nullptr;  // null: a single item
    Rect rect;
    std::vector<int> members;
  };
  std::vector<Entry> entries;
  for (int m : members) {
    const std::vector<FocusScroller>& chain = scrollers[static_cast<size_t>(m)];
    if (depth >= chain.size()) {
      entries.push_back({nullptr, rects[static_cast<size_t>(m)], {m}});
      continue;
    }
    const FocusScroller& s = chain[depth];
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.scroller == s.object; });
    if (it == entries.end()) entries.push_back({s.object, s.view, {m}});
    else it->members.push_back(m);
  }
  std::vector<Rect> entryRects;
  for (const Entry& e : entries) entryRects.push_back(e.rect);
  for (int i : ReadingOrder(entryRects, rightToLeft)) {
    const Entry& e = entries[static_cast<size_t>(i)];
    if (e.scroller) OrderGroup(rects, scrollers, e.members, depth + 1, rightToLeft, out);
    else out.push_back(e.members.front());
  }
}

}  // namespace

std::vector<FocusScroller> ScrollersAround(const GameObject& object) {
  std::vector<FocusScroller> chain;  // innermost first while collecting
  auto add = [&](const GameObject* o, const GameObject& viewObject) {
    // A scroller already added is skipped, as when one object carries both a pager and a
    // ScrollRect.
    if (!chain.empty() && chain.back().object == o) return;
    if (std::optional<Rect> view = CanvasRectOf(viewObject)) chain.push_back({o, *view});
  };
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
    if (const auto* pager = o->GetComponent<PagedSnapScroller>(); pager && InContent(object, pager->content.Get())) {
      // Climbs from the object to the content's direct child, which is the page holding it; the
      // page goes in before the pager because the chain is innermost first.
      for (const GameObject* page = &object; page && page != pager->content.Get(); page = page->Parent())
        if (page->Parent() == pager->content.Get()) add(page, *page);
      add(o, *(pager->viewport ? pager->viewport.Get() : o));
    }
    if (const auto* scroll = o->GetComponent<ScrollRect>(); scroll && InContent(object, scroll->content.Get()))
      add(o, *scroll->ViewportObject());
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

bool OnPageNotShown(const GameObject& object) {
  for (const GameObject* o = object.Parent(); o; o = o->Parent())
    if (const auto* pager = o->GetComponent<PagedSnapScroller>(); pager && InContent(object, pager->content.Get()))
      if (const int page = pager->PageOf(object); page >= 0 && page != pager->TargetPage()) return true;
  return false;
}

void RevealInScrollers(const GameObject& object, float margin) {
  std::vector<GameObject*> around;
  for (GameObject* o = object.Parent(); o; o = o->Parent()) around.push_back(o);
  std::reverse(around.begin(), around.end());  // outermost first: a page turns before its list scrolls
  for (GameObject* o : around) {
    if (auto* pager = o->GetComponent<PagedSnapScroller>(); pager && InContent(object, pager->content.Get()))
      if (const int page = pager->PageOf(object); page >= 0 && page != pager->TargetPage()) pager->GoToPage(page, false);
    // The rect is taken in the space of the content's parent, so it includes the content's current
    // scroll offset.
    if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && InContent(object, scroll->content.Get()))
      scroll->RevealRect(RectInSpace(object, *scroll->content->Parent()), margin);
  }
}

std::vector<int> ScrolledReadingOrder(const std::vector<Rect>& rects,
                                      const std::vector<std::vector<FocusScroller>>& scrollers, bool rightToLeft) {
  std::vector<int> all(rects.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  std::vector<int> out;
  OrderGroup(rects, scrollers, all, 0, rightToLeft, out);
  return out;
}

}  // namespace zv
