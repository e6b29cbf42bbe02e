// A clickable control. Click (from OnPointerClick or from code) does nothing unless the button is
// interactable: its own flag, no non-interactable CanvasGroup above it, active and enabled; under
// an ActsOncePerShow panel only the panel's first click of a showing acts.
// A click first calls the process-wide click hook (the app plays its click sound there and is
// expected to honour `playClickSound`), then the listeners in order (a copy of the list, so
// listeners may change it).
// Press feedback: while pressed the target graphic (default: the Graphic on the same object) is
// tinted with `colors.pressed` and the object scaled by `pressedScale`; both are restored on
// release or when the pointer leaves. A non-interactable button is tinted `colors.disabled`.
// Tints multiply the graphic's own colour, which is remembered (and picked up again when someone
// else changes it). Main thread only.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/ui/graphic.h"
#include "platform/ui/ui_event.h"

namespace zv {

struct ButtonColors {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component {
 public:
  bool interactable = true;
  bool playClickSound = true;
  Ref<Graphic> targetGraphic;
  ButtonColors colors;
  float pressedScale = 0.95f;
  UiEvent<> onClick;

  void AddListener(std::function<void()> fn) { onClick.AddListener(std::move(fn)); }
  void RemoveAllListeners() { onClick.RemoveAllListeners(); }

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  // Clicks the button as the pointer would (hook, then listeners), when interactable.
  void Click();

  static void SetGlobalClickHook(std::function<void(Button&)> hook);
  // The graphic the button tints: targetGraphic, else its own.
  Graphic* Target() const;

  bool OnPointerDown(PointerEvent& ev) override;
  bool OnPointerUp(PointerEvent& ev) override;
  bool OnPointerExit(PointerEvent& ev) override;
  bool OnPointerClick(PointerEvent& ev) override;

 protected:
  void Start() override { RefreshVisualState(); }
  void LateUpdate() override { RefreshVisualState(); }
  void OnDisable() override;

 private:
  enum class State : uint8_t { Normal, Pressed, Disabled };
  void SetPressed(bool pressed);
  void RefreshVisualState();
  void ApplyTint(Color tint);

  bool pressed_ = false;
  Vec3 releasedScale_{1, 1, 1};
  State shownState_ = State::Normal;
  bool tintApplied_ = false;
  Color baseColor_;
  Color appliedColor_;
};

// Adds a listener to `button` that calls `op` on `target` while the target lives (held through a
// Ref, so a click after the target was destroyed does nothing).
template <class T, class Owner>
void AddWeakListener(Button* button, T& target, void (Owner::*op)()) {
  static_assert(std::is_base_of_v<Owner, T>);
  button->AddListener([ref = Ref<T>(&target), op] {
    if (T* t = ref.Get()) (t->*op)();
  });
}

}  // namespace zv
