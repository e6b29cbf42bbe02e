// Fades a UI subtree (alpha multiplies into every colour below) and can make it ignore the
// pointer (blocksRaycasts = false) or make its controls non-interactable.
#pragma once

#include "platform/core/object.h"

namespace zv {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  // Product of the alphas of this object's groups and its ancestors' groups.
  static float EffectiveAlpha(const GameObject& o);
  static bool BlocksRaycasts(const GameObject& o);
  static bool Interactable(const GameObject& o);
};

inline float CanvasGroup::EffectiveAlpha(const GameObject& o) {
  float a = 1;
  for (const GameObject* p = &o; p; p = p->Parent())
    if (auto* g = p->GetComponent<CanvasGroup>(); g && g->Enabled()) a *= g->alpha;
  return a;
}
inline bool CanvasGroup::BlocksRaycasts(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->Parent())
    if (auto* g = p->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->blocksRaycasts) return false;
  return true;
}
inline bool CanvasGroup::Interactable(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->Parent())
    if (auto* g = p->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace zv
