// A headless round hub (hub/round/round_hub_fixture.h) with the fitness test's panels and the
// rating panel, for the tests of the fitness test and of the games that take part in it.
#pragma once

#include "app/screens/fitness_panel.h"
#include "app/screens/rate_panel.h"
#include "hub/fitness/fitness_manager.h"
#include "hub/round/round_hub_fixture.h"

namespace zv::testing {

// Builds the fitness test on `hub` (its FitnessManager starts on the next frame).
inline FitnessManager* AddFitnessTest(RoundHub& hub) {
  GameObject* root = &hub.hub->Object();
  BuildFitnessTest(root, root, *hub.hub);
  BuildRatePanel(root, *hub.hub);
  hub.Frames(1);
  return FitnessManager::Instance.Get();
}

}  // namespace zv::testing
