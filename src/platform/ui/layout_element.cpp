/*
 * Works out how large a child wants to be and which children take part in a layout. Both functions
 * read the objects afresh on every call and keep nothing between calls.
 */
#include "platform/ui/layout_element.h"

#include "platform/core/rect_transform.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

namespace zv {

Vec2 PreferredLayoutSize(const GameObject& o, float wrapWidth) {
  Vec2 size = o.Rect() ? o.Rect()->Size() : Vec2{};
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) size = group->PreferredSize();
  else if (auto* text = o.GetComponent<Text>(); text && text->Enabled()) size = wrapWidth > 0 ? text->PreferredSizeFor(wrapWidth) : text->PreferredSize();
  // Each axis is overridden separately: a preferredWidth of 50 on a text measured at 80 by 20
  // gives 50 by 20, so the height is not measured again for the new width.
  if (auto* e = o.GetComponent<LayoutElement>(); e && e->Enabled()) {
    if (e->preferredWidth >= 0) size.x = e->preferredWidth;
    if (e->preferredHeight >= 0) size.y = e->preferredHeight;
  }
  return size;
}

std::vector<GameObject*> LayoutChildren(const GameObject& parent) {
  std::vector<GameObject*> out;
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    GameObject* ch = parent.Child(i);
    if (!ch->ActiveSelf() || ch->IsPendingDestroy() || !ch->Rect()) continue;
    if (auto* e = ch->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
    out.push_back(ch);
  }
  return out;
}

}  // namespace zv
