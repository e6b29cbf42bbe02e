// The stored state of the fitness test: three tests played once in order (Match Up, Rediduva Zeri,
// Reduve Vivuzo), each with a "played" flag (5) and its result (a float, the accuracy bar's value
// at the end of its round, so never below 10), and "FitnessTest" (0 while the test is pending, 5
// once finished or skipped). Pure functions over the settings store; main thread only.
#pragma once

#include <optional>

namespace zv {

class ISettingsStore;

enum class FitnessStep : int { MatchUp = 0, RationalCars = 1, RemindMatrix = 2 };
inline constexpr int kFitnessStepCount = 3;

struct FitnessStepKeys {
  const char* played;  // 5 once the test was played
  const char* result;  // float
};

inline constexpr int kFitnessDone = 5;
inline constexpr float kFitnessResultFloor = 10;

const FitnessStepKeys& KeysOf(FitnessStep step);

// "FitnessTest" reads 0.
bool FitnessTestPending(const ISettingsStore& store);
// The first test not played yet, in order; none once all three were played.
std::optional<FitnessStep> NextFitnessTest(const ISettingsStore& store);
// "ShowFitTest" is "true": a finished test leads straight to the next one.
bool FitnessLeadsOn(const ISettingsStore& store);
// The bar of a stored result: the result, or 10 when it is 0 or below.
float FitnessResultBar(float stored);

// A test round ended with the accuracy bar at `accuracyBar`: while the test is pending, stores
// the bar's value (never below 10) as the step's result and marks it played, whatever
// "ShowFitTest" holds. Returns whether it was stored.
bool RecordFitnessResult(ISettingsStore& store, FitnessStep step, float accuracyBar);

}  // namespace zv
