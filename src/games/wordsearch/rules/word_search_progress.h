// The progress arithmetic of the word search (no store): the level the next-level button goes to
// and the completed-level mark it leaves, which never goes down when an earlier level is played
// again. Pure; any thread.
#pragma once

namespace zv::wordsearch {

struct NextLevelStep {
  int level = 0;          // the level index stored as the current level
  int completedMark = 0;  // levels below it show as completed
  bool hasNext = false;   // false after the last level
  bool askForRating = false;
};

// After level index `finished` of `levelCount` levels with completed mark `mark`.
NextLevelStep NextLevelAfter(int finished, int levelCount, int mark);

}  // namespace zv::wordsearch
