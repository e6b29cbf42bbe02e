// Where the choices of a multiple-choice question go: the buttons are put in a random order
// (every order equally likely); the first button of that order shows the right answer and the
// others, in that order, the wrong choices. Pure functions over the seeded Random; no scene.
#pragma once

#include <numeric>
#include <vector>

#include "platform/services/random.h"

namespace zv {

// The buttons 0 .. count - 1 in a random order.
inline std::vector<int> ShuffledSlots(int count, Random& random) {
  std::vector<int> slots(static_cast<size_t>(count > 0 ? count : 0));
  std::iota(slots.begin(), slots.end(), 0);
  random.Shuffle(slots);
  return slots;
}

// The choice of each button: `answer` on slots[0], wrongs[i] on slots[i + 1]. A button without a
// wrong choice left keeps T{}.
template <class T>
std::vector<T> PlaceChoices(const std::vector<int>& slots, const T& answer, const std::vector<T>& wrongs) {
  std::vector<T> labels(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i == 0)
      labels[static_cast<size_t>(slots[0])] = answer;
    else if (i - 1 < wrongs.size())
      labels[static_cast<size_t>(slots[i])] = wrongs[i - 1];
  }
  return labels;
}

}  // namespace zv
