/*
 * Maps each value of the word search to one key in the settings store. Nothing is cached, so a
 * short-lived object made on the spot sees what another one has just written. A null store stands
 * for missing services, and each method tests for it.
 */
#include "games/wordsearch/word_search_prefs.h"

#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv {

namespace {
// These strings are the stored format: changing one leaves the player's earlier value unread under
// the old key.
constexpr const char* kLevel = "WordhuntingLevel";
constexpr const char* kCompleted = "LevelCompleted";
constexpr const char* kHint = "Hint";
constexpr const char* kScore = "Score";
constexpr const char* kLastState = "GameLastState";
constexpr const char* kGameStart = "gameStart";

// The word SUN in level index 3 gives "FoundSUN3", so the same word counts separately in each
// level.
std::string FoundKey(const std::string& word, int level) { return "Found" + word + std::to_string(level); }
}  // namespace

WordSearchPrefs::WordSearchPrefs(Scene& scene)
    : store_(scene.HasServices() ? scene.GetServices().settings : nullptr) {}

int WordSearchPrefs::GetLevelNumber() const { return store_ ? store_->GetInt(kLevel) : 0; }
void WordSearchPrefs::SetLevelNumber(int index) {
  if (store_) store_->SetInt(kLevel, index);
}
int WordSearchPrefs::GetCompletedLevelsCount() const { return store_ ? store_->GetInt(kCompleted) : 0; }
void WordSearchPrefs::SetLevelNumberForCompletedOne(int mark) {
  if (store_) store_->SetInt(kCompleted, mark);
}
int WordSearchPrefs::GetHintCount() const { return store_ ? store_->GetInt(kHint) : 0; }
void WordSearchPrefs::SetHintCountForNextLevel(int hints) {
  if (store_) store_->SetInt(kHint, hints);
}
int WordSearchPrefs::GetScore() const { return store_ ? store_->GetInt(kScore) : 0; }
void WordSearchPrefs::SetScore(int score) {
  if (store_) store_->SetInt(kScore, score);
}
std::string WordSearchPrefs::GetGameLastSavedState() const { return store_ ? store_->GetString(kLastState) : ""; }
void WordSearchPrefs::SetGamePlayState(const std::string& state) {
  if (store_) store_->SetString(kLastState, state);
}
// Just the exact text "true" counts as started; a missing or different value reads as false.
bool WordSearchPrefs::GetGameStartState() const { return store_ && store_->GetString(kGameStart) == "true"; }
void WordSearchPrefs::SetGameStartState(bool started) {
  if (store_) store_->SetString(kGameStart, started ? "true" : "false");
}
// The stored value is the word itself, not a flag, so reading compares it with the word.
bool WordSearchPrefs::WasFound(const std::string& word, int level) const {
  return store_ && store_->GetString(FoundKey(word, level)) == word;
}
void WordSearchPrefs::SetFoundHitWordsString(const std::string& word, int level) {
  if (store_) store_->SetString(FoundKey(word, level), word);
}
// Keeps the order of the given list, and a word listed twice comes back twice.
std::vector<std::string> WordSearchPrefs::FoundBefore(const std::vector<std::string>& bonus, int level) const {
  std::vector<std::string> found;
  for (const std::string& w : bonus)
    if (WasFound(w, level)) found.push_back(w);
  return found;
}

}  // namespace zv
