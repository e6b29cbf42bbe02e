// A headless hub with one multiple-choice training game open (a ChoiceRound whose controller class
// `Game` has a class-wide Instance): the shared checks of answer_hub.h, and answering the shown
// question rightly or wrongly by tapping one of its buttons.
#pragma once

#include <string>

#include "games/answer_hub.h"
#include "games/common/choice_pad.h"

namespace zv::testing {

template <class Game>
struct ChoiceHub : AnswerHub<Game> {
  using AnswerHub<Game>::AnswerHub;

  ChoicePad& Pad() const { return *this->game->choices; }
  // The first button whose choice is right (or wrong); -1 when there is none.
  int ButtonOf(bool right) const {
    for (int i = 0; i < Pad().Count(); ++i)
      if ((Pad().ValueOf(i) == this->game->answer) == right) return i;
    return -1;
  }
  static std::string ButtonPath(int index) { return "//btnAnswer" + std::to_string(index + 1); }
  // Taps a right or a wrong choice of the question shown.
  bool Choose(bool right) { return this->Tap(ButtonPath(ButtonOf(right))); }
  // Answers and waits `seconds` (for the next question).
  void Answer(bool right, float seconds) {
    ASSERT_TRUE(Choose(right));
    this->Seconds(seconds);
  }
  // Answers rightly and, while the next question is on its way, restarts or exits the round from
  // the pause panel; `expectNone` (no question shown or pending) holds then and once the question
  // would have been due, `seconds` later.
  template <class ExpectNone>
  void LeaveWithAQuestionOnItsWay(bool restart, float seconds, ExpectNone&& expectNone) {
    ASSERT_TRUE(Choose(true));
    ASSERT_TRUE(this->game->QuestionPending());
    ASSERT_TRUE(this->Tap("//btnPause"));
    ASSERT_TRUE(this->Tap(restart ? "//btnRestart" : "//btnExitGame"));
    expectNone();
    this->Seconds(seconds);
    expectNone();
    EXPECT_FALSE(this->game->canClick);
    if (restart) return;
    this->ExpectReset();
    this->BackToHub();
  }

  // Answers right, wrong and right (`seconds` apart) and exits through the pause panel: the
  // results of 2 right of 4 shown stay, nothing runs on behind them, and back to the hub.
  void ExitAfterThreeAnswers(float seconds) {
    Answer(true, seconds);
    Answer(false, seconds);
    Answer(true, seconds);
    this->ExitFromPause("50%", 100);
    this->Seconds(95);
    EXPECT_FALSE(this->Logged(ProgressionStatus::Complete, this->gameName + "_Completed"));
    this->BackToHub();
  }

  // Every button's choice, in button order.
  std::vector<std::string> Choices() const {
    std::vector<std::string> values;
    for (int i = 0; i < Pad().Count(); ++i) values.push_back(Pad().ValueOf(i));
    return values;
  }
};

}  // namespace zv::testing
