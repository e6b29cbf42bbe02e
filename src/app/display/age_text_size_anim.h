// AgeTextSizeAnim: shrinks a label of the age picker with its distance from the picker's centre
// object (ParentObj), every frame: scale = mainSize - distance / 792 x smallsize on x and y (never
// below 0), z scale 0. Distances are world units (canvas design pixels under a canvas). Applied in
// LateUpdate, after the pager has moved its pages. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class AgeTextSizeAnim : public Component {
 public:
  static constexpr float kFalloffDistance = 792;

  Ref<GameObject> ParentObj;
  float mainSize = 1;
  float smallsize = 1;

  // The scale for a label `distance` away from the centre.
  float ScaleAt(float distance) const;

 protected:
  void LateUpdate() override;
};

}  // namespace zv
