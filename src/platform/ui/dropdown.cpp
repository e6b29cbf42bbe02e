/*
 * Keeps a selected index in step with a caption and builds the pop-up list on demand. A click on
 * the control toggles between Show and Hide; Show puts a blocker and then the list under the
 * canvas object, and a click on either leads back to Hide. Both are held by weak references, so
 * IsExpanded depends on the list object itself and needs no separate flag. Every path that sets
 * the value goes through ClampIndex.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/render/canvas_group.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_geometry.h"

namespace zv {

namespace {

// Covers the canvas behind an open list; a click on it closes the list.
class DropdownBlocker : public Component {
 public:
  Ref<Dropdown> owner;
  bool OnPointerDown(PointerEvent&) override { return true; }
  bool OnBeginDrag(PointerEvent&) override { return true; }
  bool OnPointerClick(PointerEvent&) override {
    if (Dropdown* d = owner.Get()) d->Hide();
    return true;
  }
};

// Without a Canvas above, the topmost ancestor reached through an unbroken chain of rect
// transforms stands in for it.
GameObject& CanvasObjectOf(GameObject& o) {
  if (Canvas* c = o.GetComponentInParent<Canvas>()) return c->Object();
  GameObject* top = &o;
  while (top->Parent() && top->Parent()->Rect()) top = top->Parent();
  return *top;
}

}  // namespace

int Dropdown::ClampIndex(int index) const {
  if (options.empty()) return 0;
  // With 3 options, 7 becomes 2 and -1 becomes 0. The empty case is handled first because the
  // upper limit would be -1.
  return std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  value = ClampIndex(value);
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  index = ClampIndex(index);
  // Compared after clamping: with 3 options and value 2, a request for 9 is no change and notifies
  // nobody. Value and caption are updated before the listeners run, so they see the new state.
  bool changed = index != value;
  value = index;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (!caption) return;
  int index = ClampIndex(value);
  const std::string shown = options.empty() ? std::string() : options[index];
  // LateUpdate comes here every frame, so the text is set only when it differs.
  if (caption->GetText() != shown) caption->SetText(shown);
}

void Dropdown::LateUpdate() {
  int clamped = ClampIndex(value);
  if (clamped != value) value = clamped;
  RefreshShownValue();
}

bool Dropdown::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Interactable(Object());
}

bool Dropdown::IsExpanded() const {
  GameObject* l = list_.Get();
  return l && !l->IsPendingDestroy();
}

bool Dropdown::OnPointerDown(PointerEvent&) { return IsActiveAndEnabled(); }

bool Dropdown::OnPointerClick(PointerEvent& ev) {
  if (!IsActiveAndEnabled()) return false;
  if (!ev.eligibleForClick || !IsInteractable()) return true;
  if (IsExpanded()) Hide();
  else Show();
  return true;
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable() || options.empty()) return;
  GameObject& canvas = CanvasObjectOf(Object());
  if (!canvas.Rect()) return;
  Scene& scene = GetScene();

  // Created before the list, so that the list is the later sibling and lies over the blocker.
  GameObject* blocker = scene.CreateObject("Blocker", &canvas);
  blocker->AddComponent<RectTransform>()->Stretch();
  auto* shade = blocker->AddComponent<Image>();
  // Invisible, but the Image is still there to catch the pointer over the whole canvas.
  shade->color = Color::Clear();
  blocker->AddComponent<DropdownBlocker>()->owner = this;
  blocker_ = blocker;
  list_ = BuildList(canvas);
}

GameObject* Dropdown::BuildList(GameObject& canvas) {
  Rect own = RectInSpace(Object(), canvas);
  Rect area = canvas.Rect()->LocalRect();
  float itemHeight = style.itemHeight > 0 ? style.itemHeight : own.h;
  int count = static_cast<int>(options.size());
  float fullHeight = itemHeight * static_cast<float>(count);
  // Never less than one row, even if maxListHeight is smaller than that.
  float height = std::min(fullHeight, std::max(itemHeight, style.maxListHeight));
  float roomBelow = own.y - area.y, roomAbove = area.y + area.h - (own.y + own.h);
  // Opens upward only when the list does not fit below and there is more room above. For a height
  // of 720, 300 below and 900 above opens upward at full height; 300 below and 200 above stays
  // below and shrinks to 300.
  bool above = roomBelow < height && roomAbove > roomBelow;
  if (!above) height = std::min(height, std::max(itemHeight, roomBelow));
  else height = std::min(height, std::max(itemHeight, roomAbove));
  Rect listRect{own.x, above ? own.y + own.h : own.y - height, own.w, height};

  ScrollRect* scroll = CreateScrollView(&canvas, "Dropdown List", {0.5f, 0.5f}, listRect.Center() - area.Center(),
                                        listRect.Size(), false, true);
  GameObject& listObject = scroll->Object();
  if (auto* bg = listObject.GetComponent<Image>()) {
    bg->color = style.listBackground;
    bg->visual.shape = ShapeKind::RoundedRect;
    bg->visual.cornerRadius = std::min(style.cornerRadius, itemHeight * 0.5f);
    bg->shadow.enabled = style.shadow;
  }
  GameObject& content = *scroll->content;
  // The content keeps the height of all rows while the view may be shorter; the difference is what
  // scrolls.
  content.Rect()->SetSizeDelta({0, fullHeight});

  int selected = ClampIndex(value);
  for (int i = 0; i < count; ++i) {
    ButtonStyle itemStyle;
    itemStyle.background = i == selected ? style.selectedItemColor : style.itemColor;
    itemStyle.textColor = style.itemTextColor;
    itemStyle.fontSize = style.fontSize;
    itemStyle.cornerRadius = 0;
    itemStyle.shadow = false;
    Button* item = CreateButton(&content, "Item " + std::to_string(i) + ": " + options[i], options[i], {0.5f, 1},
                                {0, -itemHeight * static_cast<float>(i)}, {own.w, itemHeight}, itemStyle);
    item->pressedScale = 1;
    RectTransform* rt = item->Object().Rect();
    // Anchored to both top corners, the row takes its width from the content, so the width delta
    // is 0.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetSizeDelta({0, itemHeight});
    if (GameObject* label = item->Object().FindChild("Text")) {
      auto* text = label->GetComponent<Text>();
      // Options are shown as given, so markup characters in them must not be interpreted.
      text->richText = false;
      text->wrap = false;
      text->alignment = TextAlign::MiddleLeft;
      label->Rect()->Stretch();
      label->Rect()->SetOffsets({itemHeight * 0.35f, 0}, {-itemHeight * 0.35f, 0});
    }
    item->AddListener([self = Ref<Dropdown>(this), i] {
      if (!self) return;
      self->SetValue(i);
      self->Hide();
    });
  }
  // Bring the selected item into view.
  float hidden = fullHeight - height;
  if (hidden > 0) {
    // Centres the selected row where the ends allow. With 20 rows of 100 in a view of 720, hidden
    // is 1280; row 10 gives 1000 - 310 = 690, a position of about 0.46, where 1 is the top.
    float top = Clamp(itemHeight * static_cast<float>(selected) - (height - itemHeight) * 0.5f, 0, hidden);
    scroll->SetNormalizedPosition({0, 1 - top / hidden});
  }
  return &listObject;
}

void Dropdown::Hide() {
  // Either object may already be gone, and repeated calls do nothing, so disabling and then
  // destroying the dropdown can both come here.
  if (GameObject* l = list_.Get()) Destroy(l);
  if (GameObject* b = blocker_.Get()) Destroy(b);
  list_.Reset();
  blocker_.Reset();
}

}  // namespace zv
