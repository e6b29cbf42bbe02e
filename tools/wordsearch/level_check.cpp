/*
 * Compares a level record with what can be recomputed from it and returns the disagreements as
 * lines of text, so an empty result means the level passed. Hint records are followed back to
 * lines of the grid and the bonus list is rebuilt with BonusWordsIn, so the dictionary passed in
 * must be the one the level was made with.
 */
#include "wordsearch/level_check.h"

#include <algorithm>

#include "games/wordsearch/rules/word_search_grid.h"
#include "wordsearch/generator.h"

namespace zv::wordsearch {

std::vector<std::string> CheckShippedLevel(const LevelRecord& level, int index,
                                           const std::vector<std::string>& dictionary) {
  std::vector<std::string> problems;
  // A record that fails this basic check yields that one reason, and the more detailed checks are
  // skipped.
  if (std::string reason = CheckLevelRecord(level); !reason.empty()) return {reason};
  if (level.levelId != index + 1) problems.push_back("levelId " + std::to_string(level.levelId));
  if (static_cast<int>(level.charText.size()) != level.CellCount())
    problems.push_back(std::to_string(level.charText.size()) + " letters for " + std::to_string(level.CellCount()) +
                       " cells");
  for (const std::string& letter : level.charText)
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') problems.push_back("letter \"" + letter + "\"");
  const GridSize grid{level.column, level.rows};
  for (const std::string& word : level.words) {
    // Exactly one hint record must carry the name: with none, the find_if below would return
    // end(), which must not be dereferenced, and with two the choice would be ambiguous.
    const auto named = std::count_if(level.wordForHint.begin(), level.wordForHint.end(),
                                     [&](const HintRecord& h) { return h.name == word; });
    if (named != 1) {
      problems.push_back(word + ": " + std::to_string(named) + " hint records");
      continue;
    }
    const HintRecord& hint = *std::find_if(level.wordForHint.begin(), level.wordForHint.end(),
                                           [&](const HintRecord& h) { return h.name == word; });
    // The test of line comes first because the comparison dereferences it.
    const std::optional<Line> line = LineOfHint(grid, hint);
    if (!line || TextOf(level, *line) != word) problems.push_back(word + ": not where its hint record says");
  }
  for (const HintRecord& hint : level.wordForHint)
    if (std::find(level.words.begin(), level.words.end(), hint.name) == level.words.end())
      problems.push_back("hint record for \"" + hint.name + "\", not a bank word");
  for (const std::string& bonus : level.wordNotInMatchList) {
    if (FindWord(level, bonus).empty()) problems.push_back("bonus word " + bonus + " is not in the grid");
    if (std::find(level.words.begin(), level.words.end(), bonus) != level.words.end())
      problems.push_back("bonus word " + bonus + " is a bank word");
  }
  // Vectors compare element by element, so order counts as well as content: the right words in
  // another order than the dictionary's are reported too.
  if (BonusWordsIn(level, dictionary) != level.wordNotInMatchList)
    problems.push_back("the bonus list is not every further dictionary word of the grid");
  return problems;
}

std::vector<std::string> CheckShippedLevels(const LevelMeta& meta, const std::vector<std::string>& dictionary) {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < meta.levelData.size(); ++i)
    for (const std::string& p : CheckShippedLevel(meta.levelData[i], static_cast<int>(i), dictionary))
      problems.push_back("level " + std::to_string(i + 1) + ": " + p);
  return problems;
}

}  // namespace zv::wordsearch
