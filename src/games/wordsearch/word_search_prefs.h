// The keys the word search keeps in the scene's settings store: "WordhuntingLevel" (current
// level index), "LevelCompleted" (completed mark), "Hint" (hints available, all levels),
// "Score", "GameLastState" ("MainMenu", "GameplayStarted" or "Completed"), "gameStart" ("true" /
// "false") and "Found" + word + level index (a bonus word found in that level). Without services
// every read gives its default and writes are dropped. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace zv {

class Scene;
class ISettingsStore;

inline constexpr const char* kStateMainMenu = "MainMenu";
inline constexpr const char* kStateGameplayStarted = "GameplayStarted";
inline constexpr const char* kStateCompleted = "Completed";

class WordSearchPrefs {
 public:
  explicit WordSearchPrefs(Scene& scene);

  int GetLevelNumber() const;
  void SetLevelNumber(int index);
  int GetCompletedLevelsCount() const;
  void SetLevelNumberForCompletedOne(int mark);
  int GetHintCount() const;
  void SetHintCountForNextLevel(int hints);
  int GetScore() const;
  void SetScore(int score);
  std::string GetGameLastSavedState() const;
  void SetGamePlayState(const std::string& state);
  bool GetGameStartState() const;
  void SetGameStartState(bool started);
  // Whether bonus word `word` was found in level index `level`; marking it.
  bool WasFound(const std::string& word, int level) const;
  void SetFoundHitWordsString(const std::string& word, int level);
  // The bonus words of `bonus` found before in level `level`.
  std::vector<std::string> FoundBefore(const std::vector<std::string>& bonus, int level) const;

 private:
  ISettingsStore* store_;
};

}  // namespace zv
