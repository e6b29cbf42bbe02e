/*
 * Checks a tap on a choice button, records its text, lights the pad and passes the verdict to
 * Judge.
 */
#include "games/common/choice_round.h"

#include "hub/round_clock.h"

namespace zv {

void ChoiceRound::btnAnswer(int button) {
  ChoicePad* pad = choices.Get();
  if (!canClick || !pad || !HubAcceptsPlayTaps() || button < 0 || button >= pad->Count()) return;
  userAnswer = pad->ValueOf(button);
  OnAnswered();
  pad->ShowAnswer(button, [this](const std::string& value) { return IsRight(value); });
  Judge(IsRight(userAnswer));
}

}  // namespace zv
