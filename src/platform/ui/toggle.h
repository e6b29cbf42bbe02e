// An on/off control. A click toggles it when interactable (its flag, no non-interactable
// CanvasGroup above, active and enabled); SetIsOn fires onValueChanged(bool) when the state
// changed. The checkmark object is active exactly while the toggle is on (`isOn` is public for
// reading; a direct write is shown at LateUpdate, unnotified).
// In a ToggleGroup at most one toggle is on: turning one on turns the others off (notified).
// Without allowSwitchOff the last toggle on cannot be turned off, by click or by code.
// The group holds its toggles weakly; a toggle leaves its group when destroyed. Main thread.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/ui/ui_event.h"

namespace zv {

class ToggleGroup;

class Toggle : public Component {
 public:
  bool isOn = false;
  bool interactable = true;
  Ref<GameObject> checkmark;
  UiEvent<bool> onValueChanged;

  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  bool IsInteractable() const;

  // Joins `group` (null: leaves the current one). Joining while on turns the group's other
  // toggles off without notifying.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_.Get(); }

  bool OnPointerDown(PointerEvent& ev) override;
  bool OnPointerClick(PointerEvent& ev) override;

 protected:
  void Start() override { ShowState(); }
  void LateUpdate() override { ShowState(); }
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowState();
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> Toggles() const;
  std::vector<Toggle*> ActiveToggles() const;  // those on
  // Turns every toggle off (allowed whatever allowSwitchOff says).
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Add(Toggle* t);
  void Remove(Toggle* t);
  void TurnOthersOff(Toggle* keep, bool notify);
  std::vector<Ref<Toggle>> toggles_;
  bool forcingOff_ = false;
};

}  // namespace zv
