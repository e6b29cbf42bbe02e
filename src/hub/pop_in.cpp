/*
 * Each OnEnable restarts an eased grow from fromScale to full size, first killing the object's
 * running tweens so that an interrupted one cannot keep changing the scale.
 */
#include "hub/pop_in.h"

#include "platform/anim/tween.h"

namespace zv {

void PopIn::OnEnable() {
  GameObject* target = ObjectPtr();
  TweenSystem::Of(GetScene()).KillAll(target);
  target->SetLocalScale(fromScale);
  Tween::ScaleTo(target, 1.0f, seconds).SetEase(Ease::OutBack).SetUnscaled(unscaled);
}

PopIn* AddPopIn(GameObject* object, float fromScale, float seconds, bool unscaled) {
  auto* pop = object->AddComponent<PopIn>();
  pop->fromScale = fromScale;
  pop->seconds = seconds;
  pop->unscaled = unscaled;
  pop->Object().SetLocalScale(1.0f);
  return pop;
}

}  // namespace zv
