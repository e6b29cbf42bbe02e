// The progress screen's source-language texts (entries of the source word list).
#pragma once

namespace zv::progress_texts {

// Being inline, each constant has one definition shared by all files that include this header, so
// no source file has to define it.
inline constexpr const char* kProgress = "Progress";
inline constexpr const char* kNoRoundsYet = "No rounds yet";
inline constexpr const char* kEmptyHint = "Finish a round of any game to see your progress here.";
inline constexpr const char* kDayStreak = "Day streak";
inline constexpr const char* kRounds = "Rounds";
inline constexpr const char* kMinutesPlayed = "Minutes played";
inline constexpr const char* kBestStreak = "Best streak";
inline constexpr const char* kSkillByCategory = "Skill by category";
inline constexpr const char* kYourGames = "Your games";
// The number is part of the wording, so a list of another length would need another text here.
inline constexpr const char* kLastTenResults = "Last ten results";
inline constexpr const char* kBest = "Best";
inline constexpr const char* kBestTime = "Best time";

}  // namespace zv::progress_texts
