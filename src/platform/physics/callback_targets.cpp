/*
 * Calls a function on the active components of up to two objects, asking `stillValid` before each
 * component so that a callback can end the whole round.
 */
#include "platform/physics/callback_targets.h"

#include <vector>

namespace zv {

void CallOnActiveComponents(GameObject* object, GameObject* extra, const std::function<bool()>& stillValid,
                            const std::function<void(Component&)>& fn) {
  // Dropping a repeated object avoids calling its components twice; the Ref covers callbacks that
  // destroy the second object.
  Ref<GameObject> second(extra != object ? extra : nullptr);
  std::vector<Ref<Component>> comps;
  for (int i = 0; i < 2; ++i) {
    GameObject* target = i == 0 ? object : second.Get();
    if (!target) continue;
    comps.clear();
    for (const auto& comp : target->Components()) comps.emplace_back(comp.get());
    for (auto& ref : comps) {
      if (!stillValid()) return;
      Component* comp = ref.Get();
      if (comp && comp->IsActiveAndEnabled()) fn(*comp);
    }
  }
}

}  // namespace zv
