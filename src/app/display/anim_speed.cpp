/*
 * Hands a configured speed to the Animator beside it, if any.
 */
#include "app/display/anim_speed.h"

#include "platform/anim/animator.h"

namespace zv {

void AnimSpeed::Start() {
  if (auto* animator = GetComponent<Animator>()) animator->speed = speed;
}

}  // namespace zv
