// Marks an object (and the 3D colliders below it) as moving, so that 3D triggers report its
// overlaps (physics3d.h). There is no 3D simulation: objects move by their transforms.
#pragma once

#include "platform/core/object.h"

namespace zv {

class Rigidbody3D : public Component {
 public:
  bool isKinematic = true;
};

}  // namespace zv
