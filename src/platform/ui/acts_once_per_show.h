// A panel whose buttons act once per showing: the first click of any button under it (the panel
// itself included) spends the panel, and every later click under it does nothing until the panel
// has been hidden and shown again (OnEnable re-arms it). With `buttons` listed, only those
// buttons (and what is under them) act once; the panel's other controls act freely. Guards the
// panels that hide themselves a moment after a choice (level complete) against double taps.
// Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace zv {

class ActsOncePerShow : public Component {
 public:
  std::vector<Ref<GameObject>> buttons;  // empty: every button under the panel

  bool Spent() const { return spent_; }
  bool Guards(const GameObject& o) const {
    if (buttons.empty()) return true;
    for (const GameObject* p = &o; p; p = p->Parent())
      for (const Ref<GameObject>& b : buttons)
        if (b.Get() == p) return true;
    return false;
  }
  // For a button under `o`: false when its panel was spent; otherwise spends it and returns true.
  static bool TrySpend(const GameObject& o);

 protected:
  void OnEnable() override { spent_ = false; }

 private:
  bool spent_ = false;
};

inline bool ActsOncePerShow::TrySpend(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->Parent()) {
    if (auto* panel = p->GetComponent<ActsOncePerShow>(); panel && panel->Enabled() && panel->Guards(o)) {
      if (panel->spent_) return false;
      panel->spent_ = true;
      return true;
    }
  }
  return true;
}

}  // namespace zv
