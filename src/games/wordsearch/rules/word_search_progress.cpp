/*
 * Derives the next level from the count n: finishing index 5 asks for a rating.
 */
#include "games/wordsearch/rules/word_search_progress.h"

#include <algorithm>

namespace zv::wordsearch {

NextLevelStep NextLevelAfter(int finished, int levelCount, int mark) {
  NextLevelStep step;
  const int n = finished + 1;
  step.askForRating = n % 6 == 0;
  step.hasNext = n < levelCount;
  // The inner max keeps the upper bound from falling below 0 without levels.
  step.level = std::clamp(n, 0, std::max(levelCount - 1, 0));
  step.completedMark = std::max(mark, step.level);
  return step;
}

}  // namespace zv::wordsearch
