// A value bar between minValue and maxValue (0..100 by default), used for result bars and, when
// interactable, dragged with the pointer along its rect. The value is always clamped (and rounded
// when wholeNumbers); SetValue fires onValueChanged only when the value changed. The fill image's
// fill amount follows the normalised value (an image without a fill method gets the one matching
// the direction) and the handle's anchors move along the slider's axis inside its parent rect.
// `value` is public for reading; a direct write (or a new range) is clamped and shown at
// LateUpdate, unnotified.
// A drag mostly across the slider's axis is handed to an ancestor (a scroll view). Main thread.
#pragma once

#include <cstdint>

#include "platform/ui/drag_forwarding.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_event.h"

namespace zv {

class Slider : public Component {
 public:
  enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 100;
  float value = 0;
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  Ref<Image> fillImage;
  Ref<GameObject> handle;
  UiEvent<float> onValueChanged;

  float Value() const { return value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between minValue and maxValue (0 when they are equal).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  bool IsInteractable() const;

  bool OnPointerDown(PointerEvent& ev) override;
  bool OnBeginDrag(PointerEvent& ev) override;
  bool OnDrag(PointerEvent& ev) override;
  bool OnEndDrag(PointerEvent& ev) override;

 protected:
  void Start() override { Set(value, false); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEvent& ev);
  int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  DragForwarder forwarder_;
  bool dragging_ = false;
  float shownNormalized_ = -1;  // what the fill and handle show
};

}  // namespace zv
