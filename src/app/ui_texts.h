// Source-language texts that the code looks up at run time (through Localize /
// LocalizationManager::ChangeDynamicText). Every one of them is an entry of the source word list.
#pragma once

#include <array>

#include "localization/composed_text.h"

namespace zv::texts {

inline constexpr const char* kYouObtained = "You obtained";
inline constexpr const char* kPoints = "points";
inline constexpr const char* kScore = "Score";
inline constexpr const char* kLevel = "Level";
inline constexpr const char* kNone = "None";
inline constexpr const char* kMemory = "Memory";
inline constexpr const char* kFocus = "Focus";
inline constexpr const char* kMaths = "Maths";
inline constexpr const char* kSpeed = "Speed";
inline constexpr const char* kMale = "Male";
inline constexpr const char* kFemale = "Female";
inline constexpr const char* kTrials = "Trials";
inline constexpr const char* kMoves = "Moves";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kComingSoon = "Coming soon";

// Counted nouns of composed texts: "You obtained N points!" and the Tower of Hanoi's result lines
// (one entry serves "move(s)" and "Move(s)", which differ only in case).
inline constexpr CountNoun kPointsCount{kPoints, "# point", "# points"};
inline constexpr CountNoun kMovesCount{"move(s)", "# move", "# moves"};
inline constexpr CountNoun kSecondsCount{"second(s)", "# second", "# seconds"};
inline constexpr std::array kCountNouns = {kPointsCount, kMovesCount, kSecondsCount};

inline constexpr std::array kLookedUp = {kYouObtained, kPoints, kScore, kLevel, kNone, kMemory,
                                         kFocus, kMaths, kSpeed, kMale, kFemale, kTrials,
                                         kMoves, kHome, kComingSoon};

}  // namespace zv::texts
