// WithInstance<Self, Base>: a controller class `Self` (deriving from this, on top of the
// component class `Base`) with a class-wide Instance, set in Awake and emptied when that
// controller is destroyed; games and tests reach the open game's controller through it.
// Main thread only.
#pragma once

#include "platform/core/ref.h"

namespace zv {

template <class Self, class Base>
class WithInstance : public Base {
 public:
  static inline Ref<Self> Instance;

 protected:
  void Awake() override {
    Base::Awake();
    Instance = static_cast<Self*>(this);
  }
  void OnDestroy() override {
    if (Instance.Get() == this) Instance.Reset();
    Base::OnDestroy();
  }
};

}  // namespace zv
