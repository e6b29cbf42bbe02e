// One word search level in play: the bank words not yet found, the palette colours not yet used,
// the bonus words not yet found and the hint rectangles not yet shown. A selection spelling a bank
// word finds it and uses up the selection's colour; one spelling a bonus word takes it off the
// bonus list (the caller grants the hint). Once every bank word is found the level is complete
// and nothing matches any more. Pure; any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/wordsearch/rules/word_search_level.h"

namespace zv::wordsearch {

struct Match {
  enum class Kind { None, BankWord, BonusWord };
  Kind kind = Kind::None;
  std::string word;
  Rgba colour;  // the selection's colour, for a bank word
};

class LevelPlay {
 public:
  LevelPlay() = default;
  // `bonusFoundBefore`: bonus words found in an earlier visit of this level, not offered again.
  explicit LevelPlay(const LevelRecord& record, const std::vector<std::string>& bonusFoundBefore = {});

  const std::vector<std::string>& UnfoundWords() const { return words_; }
  const std::vector<Rgba>& Palette() const { return palette_; }
  const std::vector<std::string>& BonusWords() const { return bonus_; }
  const std::vector<HintRecord>& UnusedHints() const { return hints_; }
  bool Complete() const { return words_.empty(); }

  // Compares a selection's text (surrounding spaces ignored) with the bank, then the bonus list.
  // `colourIndex` is the palette entry the selection was drawn in. Nothing matches once complete
  // or with a colour index outside the palette.
  Match Compare(const std::string& text, int colourIndex);

  // The unused hint record of unfound word `pick` (an index into UnfoundWords()), removed from
  // the unused list; nullopt (nothing spent) when no word is left or that word has no record left.
  std::optional<HintRecord> TakeHint(int pick);

 private:
  std::vector<std::string> words_;
  std::vector<Rgba> palette_;
  std::vector<std::string> bonus_;
  std::vector<HintRecord> hints_;
};

// `text` without leading and trailing white space.
std::string Trimmed(const std::string& text);

}  // namespace zv::wordsearch
