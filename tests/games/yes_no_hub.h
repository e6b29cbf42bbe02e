// A headless hub with one yes/no training game open (a YesNoRound whose controller class `Game`
// has a class-wide Instance): the shared checks of answer_hub.h, and answering the shown question
// rightly or wrongly with the two buttons.
#pragma once

#include <string>

#include "games/answer_hub.h"

namespace zv::testing {

template <class Game>
struct YesNoHub : AnswerHub<Game> {
  using AnswerHub<Game>::AnswerHub;
  using AnswerHub<Game>::Tap;
  using AnswerHub<Game>::Seconds;
  using AnswerHub<Game>::TextOf;
  using AnswerHub<Game>::Plays;

  // Whether "yes" is the right answer to the question shown.
  virtual bool YesIsRight() const = 0;

  // Answers the shown question rightly or wrongly and waits for the next one.
  void Answer(bool right) {
    ASSERT_TRUE(Tap(YesIsRight() == right ? "//btnYes" : "//btnNo"));
    Seconds(0.35f);
  }

  // Right after a first, right answer: further taps are refused for 0.3 s while the answered
  // question (the text at `questionPath`) stays on screen; then the next one is open.
  void ExpectLockedUntilTheNextQuestion(const std::string& questionPath) {
    Game* game = this->game;
    const std::string question = TextOf(questionPath);
    EXPECT_EQ(game->TotalQuestions, 2);
    EXPECT_FALSE(game->canClick);
    ASSERT_TRUE(Tap("//btnYes"));
    ASSERT_TRUE(Tap("//btnNo"));
    EXPECT_EQ(game->TotalQuestions, 2);
    EXPECT_EQ(game->Score, 50);
    EXPECT_EQ(Plays("Right") + Plays("Wrong"), 1);
    EXPECT_EQ(TextOf(questionPath), question);
    Seconds(0.3f);
    EXPECT_TRUE(game->canClick);
  }
};

}  // namespace zv::testing
