/*
 * Tracks a level by shrinking its own copies of the record's lists. Compare removes found words
 * and used colours, and TakeHint removes hints for words still unfound, so indices into these
 * lists hold only until the next successful call.
 */
#include "games/wordsearch/rules/word_search_play.h"

#include <algorithm>

namespace zv::wordsearch {

namespace {

// Removes one match only, so a word listed twice must be found twice.
template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
  if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

std::string Trimmed(const std::string& text) {
  constexpr const char* kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

LevelPlay::LevelPlay(const LevelRecord& record, const std::vector<std::string>& bonusFoundBefore)
    : words_(record.words), palette_(record.color), hints_(record.wordForHint) {
  for (const std::string& b : record.wordNotInMatchList)
    if (!Contains(bonusFoundBefore, b)) bonus_.push_back(b);
}

Match LevelPlay::Compare(const std::string& text, int colourIndex) {
  if (Complete() || colourIndex < 0 || colourIndex >= static_cast<int>(palette_.size())) return {};
  const std::string s = Trimmed(text);
  if (s.empty()) return {};
  // A word in both lists counts as a bank word first and as a bonus word when selected again.
  if (Contains(words_, s)) {
    // Copied because the erase below shifts the palette while the colour is still needed for the
    // result.
    const Rgba colour = palette_[static_cast<std::size_t>(colourIndex)];
    EraseFirst(words_, s);
    EraseFirst(palette_, colour);
    return {Match::Kind::BankWord, s, colour};
  }
  if (Contains(bonus_, s)) {
    EraseFirst(bonus_, s);
    return {Match::Kind::BonusWord, s, {}};
  }
  return {};
}

std::optional<HintRecord> LevelPlay::TakeHint(int pick) {
  if (pick < 0 || pick >= static_cast<int>(words_.size())) return std::nullopt;
  const std::string& word = words_[static_cast<std::size_t>(pick)];
  const auto it = std::find_if(hints_.begin(), hints_.end(), [&](const HintRecord& h) { return h.name == word; });
  if (it == hints_.end()) return std::nullopt;
  // Copied before the erase invalidates the iterator.
  HintRecord hint = *it;
  hints_.erase(it);
  return hint;
}

}  // namespace zv::wordsearch
