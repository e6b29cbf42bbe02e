/*
 * Assembles widgets from scene objects, giving each object its rect transform before its graphics.
 * Small helpers make either a placed or a stretched object and attach an image or a text to it.
 * The composite builders make the root first, then the children, and connect the controlling
 * component to the parts it drives. The parent must belong to a scene, because new objects are
 * created through it.
 */
#include "platform/ui/ui_factory.h"

#include "platform/core/scene.h"
#include "platform/render/rect_mask.h"

namespace zv {

namespace {

GameObject* CreateRectObject(GameObject* parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* o = parent->GetScene().CreateObject(std::move(name), parent);
  AddRect(o, anchor, pos, size);
  return o;
}

GameObject* CreateStretched(GameObject* parent, std::string name, float inset = 0) {
  GameObject* o = parent->GetScene().CreateObject(std::move(name), parent);
  o->AddComponent<RectTransform>()->Stretch(inset);
  return o;
}

Image* AddImage(GameObject* o, const Visual& visual) {
  auto* img = o->AddComponent<Image>();
  img->SetVisual(visual);
  return img;
}

Text* AddText(GameObject* o, std::string text, float fontSize, Color color) {
  auto* t = o->AddComponent<Text>();
  t->SetText(std::move(text));
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

}  // namespace

Image* CreatePanel(GameObject* parent, std::string name, Color color) {
  return AddImage(CreateStretched(parent, std::move(name)), Visual::MakeShape(ShapeKind::Rect, color));
}

Image* CreateImage(GameObject* parent, std::string name, const Visual& visual, Vec2 anchor, Vec2 pos, Vec2 size) {
  return AddImage(CreateRectObject(parent, std::move(name), anchor, pos, size), visual);
}

Text* CreateText(GameObject* parent, std::string name, std::string text, float fontSize, Color color, Vec2 anchor,
                 Vec2 pos, Vec2 size) {
  return AddText(CreateRectObject(parent, std::move(name), anchor, pos, size), std::move(text), fontSize, color);
}

Button* CreateButton(GameObject* parent, std::string name, std::string label, Vec2 anchor, Vec2 pos, Vec2 size,
                     const ButtonStyle& style) {
  GameObject* o = CreateRectObject(parent, std::move(name), anchor, pos, size);
  Image* bg = AddImage(o, Visual::MakeShape(ShapeKind::RoundedRect, style.background, style.cornerRadius));
  bg->shadow.enabled = style.shadow;
  Text* text = AddText(CreateStretched(o, "Text", 8), std::move(label), style.fontSize, style.textColor);
  // A long label stays on one line, breaking only at '\n', and may run past the button's sides.
  text->wrap = false;
  auto* button = o->AddComponent<Button>();
  button->targetGraphic = bg;
  return button;
}

Slider* CreateSlider(GameObject* parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size, float minValue,
                     float maxValue, float value, const SliderStyle& style) {
  GameObject* o = CreateRectObject(parent, std::move(name), anchor, pos, size);
  // Half the height gives fully round ends, 20 for a slider 40 high. Track and fill share the
  // radius so that their outlines match.
  float radius = size.y * 0.5f;
  AddImage(CreateStretched(o, "Background"), Visual::MakeShape(ShapeKind::RoundedRect, style.track, radius));
  Image* fill = AddImage(CreateStretched(o, "Fill"), Visual::MakeShape(ShapeKind::RoundedRect, style.fill, radius));
  fill->fillMethod = FillMethod::Horizontal;
  // The fill lies over the track; taking no pointer hits, it leaves them to the track image
  // beneath.
  fill->raycastTarget = false;
  auto* slider = o->AddComponent<Slider>();
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  slider->wholeNumbers = style.wholeNumbers;
  slider->interactable = style.interactable;
  slider->fillImage = fill;
  if (style.withHandle) {
    GameObject* area = CreateStretched(o, "Handle Slide Area");
    // Pulling both ends in by the radius keeps the knob's centre between the centres of the round
    // ends: from 20 to 580 on a 600 by 40 slider.
    area->Rect()->SetOffsets({radius, 0}, {-radius, 0});
    // The knob is larger than the track: 72 across for a height of 40, so it stands out 16 above
    // and 16 below.
    float d = size.y * 1.8f;
    Image* knob = CreateImage(area, "Handle", Visual::MakeShape(ShapeKind::Circle, style.handleColor), {0, 0.5f}, {}, {d, d});
    // With a central pivot the middle of the circle, not its edge, sits on the anchor point.
    knob->Object().Rect()->SetPivot({0.5f, 0.5f});
    knob->shadow.enabled = true;
    knob->shadow.spread = 4;
    slider->handle = &knob->Object();
  }
  // The value goes in after the range, the whole-number flag, the fill and the handle are set, so
  // it is applied with all of them in place, and no listener is called.
  slider->SetValueWithoutNotify(value);
  return slider;
}

Toggle* CreateToggle(GameObject* parent, std::string name, std::string label, bool isOn, Vec2 anchor, Vec2 pos,
                     Vec2 size, const ToggleStyle& style, ToggleGroup* group) {
  GameObject* o = CreateRectObject(parent, std::move(name), anchor, pos, size);
  AddImage(o, Visual::MakeShape(ShapeKind::Rect, Color::Clear()));  // catches clicks on the whole row
  // Sizes follow the row height: a row 100 high gets a box of 70 and a checkmark of 42.
  float box = size.y * 0.7f;
  Image* bg = CreateImage(o, "Background", Visual::MakeShape(ShapeKind::RoundedRect, style.box, style.cornerRadius),
                          {0, 0.5f}, {0, 0}, {box, box});
  bg->shadow.enabled = true;
  bg->shadow.spread = 3;
  Image* check = CreateImage(&bg->Object(), "Checkmark",
                             Visual::MakeShape(ShapeKind::RoundedRect, style.check, style.cornerRadius * 0.6f),
                             {0.5f, 0.5f}, {}, {box * 0.6f, box * 0.6f});
  check->raycastTarget = false;
  // The label takes what the box and a gap of 24 leave: in a 600 by 100 row it is offset by 94 and
  // 506 wide.
  Text* text = CreateText(o, "Label", std::move(label), style.fontSize, style.textColor, {0, 0.5f}, {box + 24, 0},
                          {size.x - box - 24, size.y});
  text->alignment = TextAlign::MiddleLeft;
  auto* toggle = o->AddComponent<Toggle>();
  toggle->checkmark = &check->Object();
  toggle->SetIsOnWithoutNotify(isOn);  // also shows or hides the checkmark
  // Joining comes after the state is set, so a toggle created on silently turns off the one
  // already on. Of several created on in one group, the last stays on.
  if (group) toggle->SetGroup(group);
  return toggle;
}

ScrollRect* CreateScrollView(GameObject* parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size, bool horizontal,
                             bool vertical, Color background) {
  GameObject* o = CreateRectObject(parent, std::move(name), anchor, pos, size);
  AddImage(o, Visual::MakeShape(ShapeKind::Rect, background));  // catches drags on empty areas
  GameObject* view = CreateStretched(o, "Viewport");
  view->AddComponent<RectMask2D>();
  GameObject* content = parent->GetScene().CreateObject("Content", view);
  auto* rt = content->AddComponent<RectTransform>();
  // On a stretched axis the size delta is added to the parent's extent, so 0 means as wide as the
  // viewport; on the other axis it is the extent itself. The pivot on the top edge stays put when
  // the height changes, so the content grows downwards.
  if (vertical && !horizontal) {
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, size.y});
  } else if (horizontal && !vertical) {
    rt->SetAnchors({0, 0}, {0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({size.x, 0});
  } else {
    // Reached when both directions scroll or neither does. The anchors meet in one point, so the
    // size delta is the full size and nothing follows the viewport.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
  }
  rt->SetAnchoredPosition({0, 0});
  auto* scroll = o->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->horizontal = horizontal;
  scroll->vertical = vertical;
  return scroll;
}

Dropdown* CreateDropdown(GameObject* parent, std::string name, std::vector<std::string> options, Vec2 anchor, Vec2 pos,
                         Vec2 size, const DropdownStyle& style) {
  GameObject* o = CreateRectObject(parent, std::move(name), anchor, pos, size);
  Image* bg = AddImage(o, Visual::MakeShape(ShapeKind::RoundedRect, style.background, style.cornerRadius));
  bg->shadow.enabled = style.shadow;
  GameObject* labelObject = CreateStretched(o, "Label");
  // The margins scale with the height: at 110 the caption starts 38.5 from the left and stops 99
  // short of the right edge, leaving that end to the arrow.
  labelObject->Rect()->SetOffsets({size.y * 0.35f, 0}, {-size.y * 0.9f, 0});
  Text* caption = AddText(labelObject, "", style.fontSize, style.textColor);
  // Tags in the caption are drawn literally instead of being parsed.
  caption->richText = false;
  caption->wrap = false;
  caption->alignment = TextAlign::MiddleLeft;
  Visual arrow = Visual::MakeShape(ShapeKind::Polygon, style.textColor);
  arrow.polygon = {{0.5f, 0}, {1, 1}, {0, 1}};  // counter-clockwise, pointing down
  Image* arrowImage = CreateImage(o, "Arrow", arrow, {1, 0.5f}, {-size.y * 0.4f, 0}, {size.y * 0.3f, size.y * 0.2f});
  arrowImage->raycastTarget = false;
  auto* dropdown = o->AddComponent<Dropdown>();
  dropdown->style = style;
  dropdown->captionText = caption;
  // The options are handed over after the style and the caption text, so both are already set when
  // the dropdown receives them.
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

}  // namespace zv
