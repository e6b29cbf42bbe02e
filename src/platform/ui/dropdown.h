// A drop-down list. The caption Text shows the selected option (as given, no markup). A click
// (when interactable) opens the list: built under the dropdown's canvas as its last children, a
// full-canvas "Blocker" that closes the list on a click outside it, and a "Dropdown List" scroll
// view below the dropdown (above it when there is no room below) with one Button per option named
// "Item <i>: <option>" (label child "Text"). Choosing an item sets the value and closes the list.
// `value` is always an index into `options` (0 when there are none); SetValue fires
// onValueChanged(int) when it changed. Direct writes to `options`/`value` are shown at LateUpdate.
// The list dies with the dropdown (Hide on disable and destroy). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace zv {

struct DropdownStyle {
  Color background = Color::White();
  Color textColor = Color::Hex(0x1F2430);
  float fontSize = 40;
  float cornerRadius = 20;
  Color listBackground = Color::White();
  Color itemColor = Color::White();
  Color selectedItemColor = Color::Hex(0xE4ECFF);
  Color itemTextColor = Color::Hex(0x1F2430);
  float itemHeight = 0;  // <= 0: the dropdown's own height
  float maxListHeight = 720;
  bool shadow = true;
};

class Dropdown : public Component {
 public:
  std::vector<std::string> options;
  int value = 0;
  bool interactable = true;
  Ref<Text> captionText;
  DropdownStyle style;
  UiEvent<int> onValueChanged;

  void SetOptions(std::vector<std::string> newOptions);
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  void RefreshShownValue();
  bool IsInteractable() const;

  void Show();
  void Hide();
  bool IsExpanded() const;
  GameObject* ListObject() const { return list_.Get(); }

  bool OnPointerDown(PointerEvent& ev) override;
  bool OnPointerClick(PointerEvent& ev) override;

 protected:
  void Start() override { RefreshShownValue(); }
  void LateUpdate() override;
  void OnDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }

 private:
  int ClampIndex(int index) const;
  void Set(int index, bool notify);
  GameObject* BuildList(GameObject& canvas);

  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace zv
