// DodirTwist::Manager: the controller of Veruz Odezi (CurrentGame DodirTwist, 19), a YesNoRound
// (games/common/yes_no_round.h) against the 90-second clock. It shows the questions of the rules
// (rules/dodir_twist_question.h), drawn from the scene's Random: the code in the number place
// (txtNumber) or in the letter place (txtVowel), the other place empty. Exactly one of isNumber /
// isVowel is set while a question is shown. Manager::Instance is
// set in Awake and empties when the controller is destroyed. Main thread only.
#pragma once

#include <string>

#include "games/common/yes_no_round.h"
#include "games/training/dodirtwist/rules/dodir_twist_question.h"
#include "platform/ui/text.h"

namespace zv::DodirTwist {

class Manager : public YesNoRound {
 public:
  static Ref<Manager> Instance;
  static constexpr const std::array<std::string, 26>& letters = kLetters;

  Ref<Text> txtNumber;  // the number place
  Ref<Text> txtVowel;   // the letter place
  bool isNumber = false;
  bool isVowel = false;
  std::string letter;  // of the current code
  int number = 0;      // of the current code

  // `letter` is "A", "E", "I", "O" or "U".
  bool checkIsVowel() const;
  // `number` is divisible by 3.
  bool checkIsDivisible() const;
  // Asks about `place` with the code `codeLetter` + `codeNumber`: that place shows the code, the
  // other one is emptied.
  void ShowCode(Place place, std::string codeLetter, int codeNumber);

  int TableOrder() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ShowNextQuestion() override;
  bool YesIsRight() const override;
  void ClearQuestion() override;

 private:
  Question Current() const;
};

}  // namespace zv::DodirTwist
