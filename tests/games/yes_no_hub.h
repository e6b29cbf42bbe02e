// A headless hub with one yes/no training game open (a YesNoRound whose controller class `Game`
// has a class-wide Instance), for the tests of the games built on it: starting a round, answering
// the shown question rightly or wrongly, and the checks every such game shares (one answer
// scored, the results of a finished round, a reset round).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "hub/round/round_hub_fixture.h"
#include "platform/render/canvas_group.h"

namespace zv::testing {

template <class Game>
struct YesNoHub : RoundHub {
  YesNoHub(const Template& build, std::string name) : gameName(std::move(name)) {
    Open(build);
    game = Game::Instance.Get();
  }
  virtual ~YesNoHub() = default;

  // Whether "yes" is the right answer to the question shown.
  virtual bool YesIsRight() const = 0;

  // Taps start and runs the countdown and the first 0.3 s: the first question is up.
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f + 0.3f + 0.05f);
    ASSERT_TRUE(game->canClick);
  }
  // Answers the shown question rightly or wrongly and waits for the next one.
  void Answer(bool right) {
    ASSERT_TRUE(Tap(YesIsRight() == right ? "//btnYes" : "//btnNo"));
    Seconds(0.35f);
  }

  // After the round's only answer: its points, counter, score text, sound, feedback and best.
  void ExpectOneAnswerScored(bool right) const {
    EXPECT_EQ(game->Score, right ? 50 : 0);
    EXPECT_EQ(game->RightAnswers, right ? 1 : 0);
    EXPECT_EQ(TextOf("//txtScore"), right ? "50" : "0");
    EXPECT_EQ(Plays("Right"), right ? 1 : 0);
    EXPECT_EQ(Plays("Wrong"), right ? 0 : 1);
    // The feedback copy appears under the controller.
    EXPECT_NE(game->Object().FindChild(right ? "RightAnim" : "WrongAnim"), nullptr);
    EXPECT_EQ(Settings().GetInt("BestScore_" + gameName), right ? 50 : 0);
  }

  // Right after an answer: the shown question card flashes green or red and returns to its
  // colour, a right answer's points pop up from the score, and the mark fades out completely.
  void ExpectFeedbackThatFades(bool right) {
    std::vector<Image*> cards;
    for (AnswerFlash* flash : game->GameplayPanel->template GetComponentsInChildren<AnswerFlash>(false))
      if (CanvasGroup::EffectiveAlpha(flash->Object()) > 0.5f) cards.push_back(flash->template GetComponent<Image>());
    ASSERT_FALSE(cards.empty());
    const Color before = cards[0]->color;
    Seconds(kFlashSeconds * 0.5f);
    const Color mid = cards[0]->color;
    const Color towards = right ? theme::kGood : theme::kBad;
    EXPECT_LT(std::fabs(mid.r - towards.r) + std::fabs(mid.g - towards.g),
              std::fabs(before.r - towards.r) + std::fabs(before.g - towards.g));
    EXPECT_EQ(game->Object().FindChild("PointsPop") != nullptr, right);
    Seconds(kPointsSeconds);
    EXPECT_EQ(cards[0]->color, before);
    EXPECT_EQ(game->Object().FindChild("PointsPop"), nullptr);
    EXPECT_EQ(game->Object().FindChild(right ? "RightAnim" : "WrongAnim"), nullptr);  // faded out and gone
  }

  // Right after a first, right answer: further taps are refused for 0.3 s while the answered
  // question (the text at `questionPath`) stays on screen; then the next one is open.
  void ExpectLockedUntilTheNextQuestion(const std::string& questionPath) {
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

  // The results screen after the clock ran out, with the given accuracy and score.
  void ExpectRoundEnded(const std::string& accuracy, const std::string& inaccuracy, int score) const {
    EXPECT_TRUE(Logged(ProgressionStatus::Complete, gameName + "_Completed"));
    EXPECT_TRUE(Shown("//LevelFinishPanel"));
    EXPECT_TRUE(Shown("//LevelFinishPlayAgainButton"));
    EXPECT_FALSE(Shown("//LevelFinishBottonButton"));
    EXPECT_FALSE(hub->GameplayPanel->ActiveSelf());
    EXPECT_FALSE(game->GameplayPanel->ActiveSelf());
    EXPECT_EQ(TextOf("//AccurateTextValue"), accuracy);
    EXPECT_EQ(TextOf("//InaccurateTextValue"), inaccuracy);
    EXPECT_EQ(TextOf("//FinishScoreText"), "Score: " + std::to_string(score));
    EXPECT_EQ(Plays("GameEnd"), 1);
    EXPECT_TRUE(game->gameover);
  }

  // The round is reset: counters, clock, answer lock, hub flag and feedback copies.
  void ExpectReset() const {
    EXPECT_EQ(game->Score, 0);
    EXPECT_EQ(game->RightAnswers, 0);
    EXPECT_EQ(game->TotalQuestions, 0);
    EXPECT_FLOAT_EQ(game->timer, 90);
    EXPECT_FALSE(game->canClick);
    EXPECT_FALSE(hub->GameStarted);
    EXPECT_EQ(game->Object().ChildCount(), 0u);
  }

  // Pauses, exits the round and checks the results of the round left: accuracy, score, reset.
  void ExitFromPause(const std::string& accuracy, int score) {
    ASSERT_TRUE(Tap("//btnPause"));
    ASSERT_TRUE(Tap("//btnExitGame"));
    EXPECT_EQ(scene.TimeScale(), 1);
    EXPECT_TRUE(Logged(ProgressionStatus::Fail, gameName + "_Exited"));
    EXPECT_TRUE(Shown("//LevelFinishPanel"));
    EXPECT_EQ(TextOf("//AccurateTextValue"), accuracy);
    EXPECT_EQ(TextOf("//FinishScoreText"), "Score: " + std::to_string(score));
    EXPECT_FALSE(game->GameplayPanel->ActiveSelf());
    EXPECT_FALSE(hub->GameplayPanel->ActiveSelf());
    ExpectReset();
  }

  // Leaves the results for the hub, which destroys the game.
  void BackToHub() {
    ASSERT_TRUE(Tap("//btnBackFromLevelFinish"));
    Frames(1);
    EXPECT_TRUE(hub->MainMenu->ActiveSelf());
    EXPECT_FALSE(Game::Instance);
  }

  int Count(const std::string& analyticsText) const {
    int count = 0;
    for (const AnalyticsEntry& e : Fakes().analytics->entries) count += e.text == analyticsText;
    return count;
  }

  std::string gameName;  // CurrentGame name: keys and analytics texts
  Game* game = nullptr;
};

}  // namespace zv::testing
