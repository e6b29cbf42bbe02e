// A headless hub with one training game answered with buttons open (an AnswerRound whose
// controller class `Game` has a class-wide Instance), for the tests of the games built on it:
// starting a round and the checks every such game shares (one answer scored, its feedback, the
// results of a finished round, a reset round, the exit and the way back).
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
struct AnswerHub : RoundHub {
  AnswerHub(const Template& build, std::string name) : gameName(std::move(name)) {
    Open(build);
    game = Game::Instance.Get();
  }
  virtual ~AnswerHub() = default;

  // Taps start and runs the countdown and the wait before the first question: it is up.
  void StartRound(float firstQuestionDelay = 0.3f) {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f + firstQuestionDelay + 0.05f);
    ASSERT_TRUE(game->canClick);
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

  // The shown question cards (on the play area or under the controller).
  std::vector<Ref<Image>> QuestionCards() const {
    std::vector<Ref<Image>> cards;
    std::vector<AnswerFlash*> flashes = game->Object().template GetComponentsInChildren<AnswerFlash>(false);
    if (game->GameplayPanel)
      for (AnswerFlash* f : game->GameplayPanel->template GetComponentsInChildren<AnswerFlash>(false))
        flashes.push_back(f);
    for (AnswerFlash* flash : flashes)
      if (CanvasGroup::EffectiveAlpha(flash->Object()) > 0.5f) cards.emplace_back(flash->template GetComponent<Image>());
    return cards;
  }

  // Right after an answer: the shown question card flashes green or red and returns to its
  // colour (unless the next question replaced it), a right answer's points pop up from the score,
  // and the mark fades out completely.
  void ExpectFeedbackThatFades(bool right) {
    const std::vector<Ref<Image>> cards = QuestionCards();
    ASSERT_FALSE(cards.empty());
    const Ref<Image> card = cards[0];
    const Color before = card->color;
    Seconds(kFlashSeconds * 0.5f);
    const Color mid = card->color;
    const Color towards = right ? theme::kGood : theme::kBad;
    EXPECT_LT(std::fabs(mid.r - towards.r) + std::fabs(mid.g - towards.g),
              std::fabs(before.r - towards.r) + std::fabs(before.g - towards.g));
    EXPECT_EQ(game->Object().FindChild("PointsPop") != nullptr, right);
    Seconds(kPointsSeconds);
    if (card) {
      EXPECT_EQ(card->color, before);
    }
    EXPECT_EQ(game->Object().FindChild("PointsPop"), nullptr);
    EXPECT_EQ(game->Object().FindChild(right ? "RightAnim" : "WrongAnim"), nullptr);  // faded out and gone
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

  // The round is reset: counters, clock, answer lock, hub flag, feedback copies, pending question.
  void ExpectReset() const {
    EXPECT_EQ(game->Score, 0);
    EXPECT_EQ(game->RightAnswers, 0);
    EXPECT_EQ(game->TotalQuestions, 0);
    EXPECT_FLOAT_EQ(game->timer, 90);
    EXPECT_FALSE(game->canClick);
    EXPECT_FALSE(game->QuestionPending());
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
