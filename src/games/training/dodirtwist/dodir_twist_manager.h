// DodirTwist::Manager: the controller of Veruz Odezi (CurrentGame DodirTwist, 19), a YesNoRound
// (games/common/yes_no_round.h) against the 90-second clock. Each question is a code, a capital
// letter followed by a number from 10 to 99 ("K47"), shown in one of two places: in the number
// place (txtNumber) it asks whether the number is divisible by 3, in the letter place (txtVowel)
// whether the letter is a vowel; the other place is empty. Exactly one of isNumber / isVowel is set
// while a question is shown; the other half of the code plays no part in the answer. The kind,
// the letter and the number are drawn in this order from the scene's Random. Manager::Instance is
// set in Awake and empties when the controller is destroyed. Main thread only.
#pragma once

#include <array>
#include <string>

#include "games/common/yes_no_round.h"
#include "platform/ui/text.h"

namespace zv::DodirTwist {

enum class Place { Number, Letter };

class Manager : public YesNoRound {
 public:
  static constexpr int kLowestNumber = 10;
  static constexpr int kHighestNumber = 99;

  static Ref<Manager> Instance;
  static const std::array<std::string, 26> letters;  // "A" to "Z"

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
  // Draws `letter` and `number` (the question's kind is drawn before).
  void DrawCode();
};

}  // namespace zv::DodirTwist
