// ChoiceRound: the controller of a clocked multiple-choice training game, an AnswerRound
// (answer_round.h) whose questions are answered on a ChoicePad (choice_pad.h). The game's
// ShowNextQuestion sets `answer` and the pad's choices (`choices` may be replaced with each
// question). btnAnswer(button): ignored unless canClick and the hub takes play taps (a round is
// running, neither the pause nor the how-to-play panel shown); `userAnswer` = the button's text,
// judged by IsRight (the same text as `answer` unless the game says otherwise); OnAnswered, the pad
// lights the answer, then Right() or Wrong() and the next question. Main thread only.
#pragma once

#include <string>

#include "games/common/answer_round.h"
#include "games/common/choice_pad.h"

namespace zv {

class ChoiceRound : public AnswerRound {
 public:
  std::string answer;      // the text of the right choice
  std::string userAnswer;  // the text of the button last tapped
  Ref<ChoicePad> choices;  // the buttons of the question shown

  void btnAnswer(int button);

 protected:
  virtual bool IsRight(const std::string& chosen) const { return chosen == answer; }
  // An answer was accepted (before it is scored).
  virtual void OnAnswered() {}
};

}  // namespace zv
