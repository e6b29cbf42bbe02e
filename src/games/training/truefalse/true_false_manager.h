// TrueFalse::Manager: the controller of True or False (CurrentGame TrueFalse, 21), a YesNoRound
// (games/common/yes_no_round.h) against the 90-second clock. Each question shows an equation in
// txtEquation and a proposed result in AnswerText; `answer` holds the true result as text, and
// "yes" is right exactly when the shown text equals it. Manager::Instance is set in Awake and
// empties when the controller is destroyed. Main thread only.
#pragma once

#include <string>

#include "games/common/yes_no_round.h"
#include "platform/ui/text.h"

namespace zv::TrueFalse {

class Manager : public YesNoRound {
 public:
  static Ref<Manager> Instance;

  Ref<Text> txtEquation, AnswerText;
  std::string answer;  // the true result of the shown equation

  int TableOrder() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void ShowNextQuestion() override;
  bool YesIsRight() const override;
  void ClearQuestion() override;
};

}  // namespace zv::TrueFalse
