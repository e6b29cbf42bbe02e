/*
 * Advances local Euler angles in proportion to elapsed time, whatever the frame rate.
 */
#include "app/display/auto_rotate.h"

#include "platform/core/scene.h"

namespace zv {

void AutoRotate::Update() {
  const float dt = GetScene().UnscaledDeltaTime();
  Object().SetLocalEuler(Object().LocalEuler() + speed * dt);
}

}  // namespace zv
