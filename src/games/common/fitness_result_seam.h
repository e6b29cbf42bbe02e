// The end of a round of a game that is one of the fitness tests (Rediduva Zeri, Reduve Vivuzo).
// While "FitnessTest" is 0 (the test is neither finished nor skipped) the game's result is stored
// whatever "ShowFitTest" holds: its accuracy as the float <game>Result and 5 under the game's done
// key. "ShowFitTest" only decides whether the next test opens at once. A round that stored its
// result leaves the game (level selection's exit) and hands over to the fitness manager through
// the continuation, which the fitness test installs; without one, nothing more happens.
// Main thread only.
#pragma once

#include <functional>
#include <string_view>

namespace zv {

class ISettingsStore;
class LevelSelection;

struct FitnessTestGame {
  std::string_view resultKey;  // float: the accuracy of the test round
  std::string_view doneKey;    // int: 5 once the round was taken
};

inline constexpr FitnessTestGame kRationalCarsFitnessTest{"testRationalCarsResult", "testRationalCars"};
inline constexpr FitnessTestGame kRemindMatrixFitnessTest{"testRemindMatrixResult", "testRemindMatrix"};

enum class FitnessStep {
  NotInTest,         // "FitnessTest" is not 0: nothing stored
  Stored,            // stored; the next test waits
  StoredOpenNext,    // stored, and "ShowFitTest" is "true": the next test opens at once
};

// Stores the result when "FitnessTest" is 0; says what follows.
FitnessStep StoreFitnessResult(ISettingsStore& store, const FitnessTestGame& game, float accuracy);

// What the fitness manager does after a stored result (refresh its screen, open the next test
// when `openNext`).
using FitnessContinuation = std::function<void(bool openNext)>;
void SetFitnessContinuation(FitnessContinuation continuation);

// The seam each fitness-test game calls with its accuracy at the end of its round: stores the
// result (StoreFitnessResult); when stored, runs `selection`'s exit and the continuation.
// Returns the step taken.
FitnessStep FinishFitnessRound(ISettingsStore& store, LevelSelection* selection, const FitnessTestGame& game,
                               float accuracy);

}  // namespace zv
