// Builds the common widgets in code with one consistent look. Every function creates its objects
// under `parent` (a canvas or any UI object), names the root exactly `name` (children get the
// fixed names given below, so scripts and tests can find them) and places the root with
// RectTransform::Place(anchor, pos, size) unless said otherwise. They return the main component;
// its Object() is the root. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/render/visual.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace zv {

struct ButtonStyle {
  Color background = Color::Hex(0x3D7BF7);
  Color textColor = Color::White();
  float fontSize = 44;
  float cornerRadius = 28;
  bool shadow = true;
};

struct SliderStyle {
  Color track = Color::Hex(0xDDE3EE);
  Color fill = Color::Hex(0x3D7BF7);
  Color handleColor = Color::White();
  bool withHandle = true;
  bool interactable = true;
  bool wholeNumbers = false;
};

struct ToggleStyle {
  Color box = Color::White();
  Color check = Color::Hex(0x3D7BF7);
  Color textColor = Color::Hex(0x1F2430);
  float fontSize = 40;
  float cornerRadius = 12;
};

// An Image stretched over the whole parent (rect shape).
Image* CreatePanel(GameObject* parent, std::string name, Color color);

Image* CreateImage(GameObject* parent, std::string name, const Visual& visual, Vec2 anchor = {0.5f, 0.5f},
                   Vec2 pos = {}, Vec2 size = {100, 100});

Text* CreateText(GameObject* parent, std::string name, std::string text, float fontSize, Color color,
                 Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {}, Vec2 size = {600, 100});

// Rounded-rect background (Image, the button's target graphic) with a centred Text child "Text".
Button* CreateButton(GameObject* parent, std::string name, std::string label, Vec2 anchor = {0.5f, 0.5f},
                     Vec2 pos = {}, Vec2 size = {480, 140}, const ButtonStyle& style = {});

// Children: "Background" (track), "Fill" (horizontal fill image), and with a handle
// "Handle Slide Area"/"Handle" (a circle). Value range minValue..maxValue.
Slider* CreateSlider(GameObject* parent, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {},
                     Vec2 size = {600, 40}, float minValue = 0, float maxValue = 100, float value = 0,
                     const SliderStyle& style = {});

// A row: "Background" box on the left with "Checkmark" inside, "Label" text to its right.
Toggle* CreateToggle(GameObject* parent, std::string name, std::string label, bool isOn = false,
                     Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {}, Vec2 size = {600, 100}, const ToggleStyle& style = {},
                     ToggleGroup* group = nullptr);

// Root (ScrollRect + background Image, clear by default) > "Viewport" (stretched, RectMask2D) >
// "Content" (top-stretched with pivot at the top for vertical views, left-stretched with pivot at
// the left for horizontal ones, top-left otherwise; initially the size of the view).
ScrollRect* CreateScrollView(GameObject* parent, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {},
                             Vec2 size = {800, 1000}, bool horizontal = false, bool vertical = true,
                             Color background = Color::Clear());

// Rounded-rect background with "Label" (the caption) and "Arrow" (a triangle) children.
Dropdown* CreateDropdown(GameObject* parent, std::string name, std::vector<std::string> options,
                         Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {}, Vec2 size = {600, 110},
                         const DropdownStyle& style = {});

}  // namespace zv
