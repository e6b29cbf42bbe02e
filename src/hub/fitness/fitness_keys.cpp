/*
 * Keeps the progress of the fitness test in the settings store. One table, indexed by step,
 * supplies the keys and also sets the playing order.
 */
#include "hub/fitness/fitness_keys.h"

#include <algorithm>

#include "app/hub_keys.h"
#include "platform/services/settings_store.h"

namespace zv {

namespace {

// The rows must stay in the order of FitnessStep, whose values index them.
constexpr FitnessStepKeys kKeys[kFitnessStepCount] = {
    {"testMatchUp", "testMatchUpResult"},
    {"testRationalCars", "testRationalCarsResult"},
    {"testRemindMatrix", "testRemindMatrixResult"},
};

}  // namespace

const FitnessStepKeys& KeysOf(FitnessStep step) { return kKeys[static_cast<int>(step)]; }

bool FitnessTestPending(const ISettingsStore& store) { return store.GetInt(keys::kFitnessTest) == 0; }

std::optional<FitnessStep> NextFitnessTest(const ISettingsStore& store) {
  for (int i = 0; i < kFitnessStepCount; ++i)
    if (store.GetInt(kKeys[i].played) == 0) return static_cast<FitnessStep>(i);
  return std::nullopt;
}

bool FitnessLeadsOn(const ISettingsStore& store) { return store.GetString(keys::kShowFitTest) == "true"; }

float FitnessResultBar(float stored) { return stored <= 0 ? kFitnessResultFloor : stored; }

bool RecordFitnessResult(ISettingsStore& store, FitnessStep step, float accuracyBar) {
  if (!FitnessTestPending(store)) return false;
  // A bar at 4 is stored as 10, one at 63 as 63. The result is written before the flag, so a step
  // marked as played has one.
  store.SetFloat(KeysOf(step).result, std::max(accuracyBar, kFitnessResultFloor));
  store.SetInt(KeysOf(step).played, kFitnessDone);
  return true;
}

}  // namespace zv
