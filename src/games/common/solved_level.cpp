/*
 * Locks controls through their CanvasGroup rather than by changing the buttons, and sets up the
 * once-only behaviour of panels. Calls can be repeated, since existing components are reused.
 */
#include "games/common/solved_level.h"

#include "platform/render/canvas_group.h"
#include "platform/ui/acts_once_per_show.h"

namespace zv {

namespace {

void SetInteractable(const std::vector<Ref<GameObject>>& controls, bool interactable) {
  for (const Ref<GameObject>& control : controls) {
    GameObject* o = control.Get();
    if (!o) continue;
    CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (!group) {
      // A control without a group was not locked here, so unlocking adds none.
      if (interactable) continue;
      group = o->AddComponent<CanvasGroup>();
    }
    group->interactable = interactable;
  }
}

}  // namespace

void LockPlayControls(const std::vector<Ref<GameObject>>& controls) { SetInteractable(controls, false); }

void UnlockPlayControls(const std::vector<Ref<GameObject>>& controls) { SetInteractable(controls, true); }

void ActOncePerShow(GameObject& panel, std::vector<Ref<GameObject>> buttons) {
  ActsOncePerShow* once = panel.GetComponent<ActsOncePerShow>();
  if (!once) once = panel.AddComponent<ActsOncePerShow>();
  // Replaces the earlier list rather than adding to it.
  once->buttons = std::move(buttons);
}

}  // namespace zv
