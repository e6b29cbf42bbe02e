// WordSearchGameplay: the play of the word search sub-app, on its root. It builds the level
// whose index is stored (InstantiateCurrentLevel: board, word bank, level label), keeps the
// score and the hints, answers the board's matches (a bank word ticked off in the bank in its
// colour with a pulse and 10 points, a bonus word one hint more and remembered for the level),
// shows the level-complete panel once the bank is empty, and runs the buttons: Hint, Restart,
// NextLevel (the sub-app is built again through the hub for the next level), Home (back to the
// hub) and BackToMainScreen. Built again with "GameLastState" = "Completed", it hides the menu
// and starts the stored level at once. Input stops once the level is complete; the completed
// mark never goes down. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/wordsearch/rules/word_search_play.h"
#include "games/wordsearch/word_search_board.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv {

class WordSearchGameplay : public Component {
 public:
  static Ref<WordSearchGameplay> Instance;

  Ref<WordSearchBoard> board;
  Ref<GameObject> menuScreen, playScreen, levelCompleteScreen, hintButton, bubble, bankParent, bonusToast;
  Ref<Text> scoreText, hintText, levelText, bubbleText, completeScoreText;
  Ref<Image> bubbleImage;
  // Builds one word label of the bank (a child "Text" holds the word, a child "Tick" the check).
  GameObject* (*bankLabel)(GameObject* parent, const std::string& word) = nullptr;

  bool gameStart = false;
  int levelIndex = 0;
  int score = 0;
  std::vector<Ref<GameObject>> text;  // the bank labels, in word order

  void InstantiateCurrentLevel();
  void StartGame();
  void Hint();
  void Restart();
  void NextLevel();
  void Home();
  void BackToMainScreen();
  void OnBack();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMatch(const wordsearch::Match& match);
  void OnSelection(const std::string& letters, Color colour);
  void ShowHints(int hints);
  void ShowScore();
  void BuildBank(const wordsearch::LevelRecord& record);
  void ClearLevel();
  void CompleteLevel();
};

}  // namespace zv
