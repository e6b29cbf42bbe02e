// The fitness-test branch at the end of a training round, shared by the three test games. While
// "FitnessTest" is 0 it stores the accuracy bar of the game's results screen as the step's result
// (RecordFitnessResult: whatever "ShowFitTest" holds), leaves the round through level selection's
// exit, and, when "ShowFitTest" is "true", refreshes the fitness panel and opens its next test.
// Call it from the game's round end, after the results were written. Main thread only.
#pragma once

#include "hub/fitness/fitness_keys.h"

namespace zv {

class Component;

// Returns whether the round counted as a test round.
bool EndFitnessRound(const Component& game, FitnessStep step);

}  // namespace zv
