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
  // Every button's choice, in button order.
  std::vector<std::string> Choices() const {
    std::vector<std::string> values;
    for (int i = 0; i < Pad().Count(); ++i) values.push_back(Pad().ValueOf(i));
    return values;
  }
};

}  // namespace zv::testing
