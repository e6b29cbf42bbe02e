// InsectSmasher::DestroyInsect: one insect of Zezuri Zidorur (on the insect's root object, whose
// first child "Body" carries its animations "walk" and "death1"). Each frame a live insect crawls
// (rules Crawl) by the scaled frame time and is shown at its canvas position and rotation; one
// that enters the plate tells the manager, one far out of sight is destroyed. A press on it asks
// the manager to smash it; a smashed insect (renamed "SmashedInsect") plays "death1", stands
// still, ignores touches and is destroyed kDeathSeconds later. Main thread only.
#pragma once

#include "games/training/insectsmasher/rules/insect_swarm.h"
#include "platform/core/scene.h"

namespace zv::InsectSmasher {

class Manager;

class DestroyInsect : public Component {
 public:
  Crawler crawler;  // where it is; `crawler.dead` once smashed
  Ref<Manager> manager;

  bool dead() const { return crawler.dead; }
  // Smashed: "death1", then destroyed kDeathSeconds later.
  void Die();
  // Places the object where `crawler` is.
  void Show();

 protected:
  void Update() override;
  bool OnPointerDown(PointerEvent& event) override;
};

}  // namespace zv::InsectSmasher
