/*
 * Drives one insect from its crawler state: Update advances the state and Show copies it to the
 * scene object. A press goes to the manager's Smash, which scores the insect and calls Die back
 * here.
 */
#include "games/training/insectsmasher/destroy_insect.h"

#include "games/training/insectsmasher/insect_smasher_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/rect_transform.h"

namespace zv::InsectSmasher {

void DestroyInsect::Show() {
  GameObject& o = Object();
  const Vec2 at = manager ? manager->ToCanvas(crawler.position) : crawler.position;
  if (RectTransform* rect = o.Rect())
    rect->SetAnchoredPosition(at);
  else
    o.SetLocalPosition(at);
  o.SetLocalRotation(crawler.rotation);
}

void DestroyInsect::Update() {
  // A smashed insect stays where it was hit and can no longer reach the plate.
  if (crawler.dead) return;
  const bool entered = Crawl(crawler, GetScene().DeltaTime());
  Show();
  if (entered && manager) manager->InsectReachedPlate();
  if (Gone(crawler)) Destroy(ObjectPtr());
}

bool DestroyInsect::OnPointerDown(PointerEvent&) {
  if (manager) manager->Smash(*this);
  return true;
}

void DestroyInsect::Die() {
  // A second call must not restart the animation or schedule another destruction.
  if (crawler.dead) return;
  crawler.dead = true;
  Object().SetName("SmashedInsect");
  if (GameObject* body = Object().Child(0))
    if (auto* animator = body->GetComponent<Animator>()) animator->Play("death1");
  Invoke("Destroy", kDeathSeconds, [this] { Destroy(ObjectPtr()); });
}

}  // namespace zv::InsectSmasher
