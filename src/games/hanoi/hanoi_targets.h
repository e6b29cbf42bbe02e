// Tower of Hanoi result texts over the rules' targets (rules/hanoi_rules.h: disk count, move and
// time targets, rounding): the shortest plain number form, the clock, and the six result texts
// that compare a play (or a best) with its targets. Texts are composed from translated pieces
// (localization_manager.h), with counts in the plural form of the chosen language
// (composed_text.h); without a LocalizationManager they come out in English. No state; main
// thread only (they read the chosen language).
#pragma once

#include <string>

#include "games/hanoi/rules/hanoi_rules.h"

namespace zv::hanoi {

// Shortest plain decimal form: 12, 24.5, 0.25.
std::string FormatNumber(double value);
// "mm:ss" of round(seconds): 125 s → "02:05".
std::string FormatClock(float seconds);

// A piece of a composed line, translated unshaped; it keeps its own letter case when the word
// list's entry differs from it only in case ("Sec" and "sec" share one entry).
std::string LocalizedPiece(const std::string& text);

// The six texts of the level information block.
struct ResultTexts {
  std::string movesCounter, movesInfo, timeText, timeInfo, scoreValue, scoreInfo;
};
// Player moves P, required moves R, required time D and player time E (both rounded seconds).
ResultTexts ComputeResultTexts(int playerMoves, int requiredMoves, int requiredTime, int playerTime);

// "The number of moves required for this level is <b><color=#F2E1A0>R moves</color></b>" (the
// count in the language's plural form; "Move(s)" and "move(s)" share one entry).
std::string RequiredMovesInfo(int requiredMoves);
// "Average time for this level is  <b><color=#F2E1A0>T seconds</color></b>" (T as given, e.g. 24.5).
std::string AverageTimeInfo(const std::string& seconds);

}  // namespace zv::hanoi
