// Identical Cards on a headless hub with seeded randomness: cards turned by taps, pairs kept and
// scored, other cards turned back without a sound, boards cleared and followed by larger ones,
// the turn count as the lower-is-better stat (5000000 shown as "0" until a first result), the
// 90-second round and its results, and a judgement or next board still pending when the round is
// reset (restart, exit, round end), which never reaches the next round.
#include <gtest/gtest.h>

#include <string>

#include "games/common/flip_card.h"
#include "games/training/identicalcards/card_board_view.h"
#include "games/training/identicalcards/identical_cards_game.h"
#include "games/training/identicalcards/level_manager.h"
#include "hub/round/round_hub_fixture.h"
#include "hub/round_records.h"

namespace zv {
namespace {

using IdenticalCards::LevelManager;

struct CardsHub : testing::RoundHub {
  CardsHub() {
    Open(BuildIdenticalCardsGame);
    game = LevelManager::Instance.Get();
  }
  void StartRound() {
    ASSERT_TRUE(StartAndCountDown());
    ASSERT_TRUE(game->currentLevel);
  }
  IdenticalCards::Manager& Board() const { return *game->currentLevel->GetComponent<IdenticalCards::Manager>(); }
  bool TapCard(int index) { return Tap("//Card" + std::to_string(index)); }
  // The other card of `card`'s pair, or a card of another picture.
  int Partner(int card, bool same) const {
    const IdenticalCards::CardBoard& board = Board().board;
    for (int i = 0; i < board.Count(); ++i)
      if (i != card && !board.FaceUp(i) && (board.PictureOf(i) == board.PictureOf(card)) == same) return i;
    return -1;
  }
  int FirstDown() const {
    for (int i = 0; i < Board().board.Count(); ++i)
      if (!Board().board.FaceUp(i)) return i;
    return -1;
  }
  // Turns a pair (or a mismatched try) and waits for its judgement.
  void Try(bool pair) {
    const int first = FirstDown();
    ASSERT_GE(first, 0);
    const int second = Partner(first, pair);
    ASSERT_GE(second, 0);
    ASSERT_TRUE(TapCard(first));
    ASSERT_TRUE(TapCard(second));
    Seconds(0.55f);
  }
  void ClearBoard() {
    while (FirstDown() >= 0) Try(true);
  }
  bool CardShowsFace(int index) const {
    return Board().allCards[static_cast<size_t>(index)]->flip->FaceUp();
  }
  LevelManager* game = nullptr;
};

TEST(IdenticalCardsRound, TheFirstOpeningStoresTheNoResultMarkerShownAsZero) {
  CardsHub hub;
  EXPECT_EQ(hub.Settings().GetInt("IDFT"), 5);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_IdenticalCards"), kNoLowerStatYet);
  EXPECT_EQ(hub.TextOf("//BestStatStartScreenText"), "0");
}

TEST(IdenticalCardsRound, APairStaysUpAndScoresAndAMismatchTurnsBackSilently) {
  CardsHub hub;
  hub.StartRound();
  EXPECT_EQ(hub.game->TotalLevels, 1);
  hub.Try(false);
  EXPECT_EQ(hub.game->Moves, 2);
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 0);
  hub.Seconds(0.4f);
  EXPECT_FALSE(hub.CardShowsFace(0));
  EXPECT_EQ(hub.FirstDown(), 0);

  hub.Try(true);
  EXPECT_EQ(hub.game->Moves, 4);
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.TextOf("//txtScore"), "50");
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_TRUE(hub.CardShowsFace(0));
}

TEST(IdenticalCardsRound, TapsOnAFaceUpCardOrDuringAJudgementCostNoMove) {
  CardsHub hub;
  hub.StartRound();
  const int first = 0;
  const int other = hub.Partner(first, false);
  const int third = hub.Partner(first, true);
  ASSERT_TRUE(hub.TapCard(first));
  ASSERT_TRUE(hub.TapCard(first));
  EXPECT_EQ(hub.game->Moves, 1);
  ASSERT_TRUE(hub.TapCard(other));
  ASSERT_TRUE(hub.TapCard(third));  // two cards up: waits for the judgement
  EXPECT_EQ(hub.game->Moves, 2);
  EXPECT_FALSE(hub.Board().board.FaceUp(third));
}

TEST(IdenticalCardsRound, AClearedBoardIsFollowedByALargerOneAndTheLastRepeats) {
  CardsHub hub;
  hub.StartRound();
  const int firstCards = hub.Board().board.Count();
  hub.ClearBoard();
  EXPECT_EQ(hub.game->RightLevels, 1);
  EXPECT_EQ(hub.game->levelID, 1);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_IdenticalCards"), hub.game->Moves);  // lowest turns so far
  hub.Seconds(0.4f);
  EXPECT_EQ(hub.game->TotalLevels, 1);  // the next board comes half a second after the last pair
  hub.Seconds(0.1f);
  EXPECT_EQ(hub.game->TotalLevels, 2);
  EXPECT_GT(hub.Board().board.Count(), firstCards);

  const int last = static_cast<int>(hub.game->Levels.size()) - 1;
  hub.game->levelID = last;
  hub.game->GenLevel();
  hub.Frames(1);
  hub.ClearBoard();
  hub.Seconds(0.5f);
  EXPECT_EQ(hub.game->levelID, last);
  EXPECT_EQ(hub.Board().board.Count(), hub.game->Levels.back().Cards());
}

TEST(IdenticalCardsRound, NinetySecondsEndTheRoundWithBoardsAsAccuracyAndTheTurnsAsStat) {
  CardsHub hub;
  hub.StartRound();
  hub.ClearBoard();  // 4 cards: 2 pairs, at least 4 turns
  hub.Seconds(0.5f);
  hub.Try(false);
  const int moves = hub.game->Moves;
  hub.Seconds(88);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "IdenticalCards_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), "50%");
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 100");
  EXPECT_EQ(hub.Settings().GetInt("BestScore_IdenticalCards"), 100);
  // The best stat is the lowest: the 4 turns of the first cleared board, not the round's total.
  EXPECT_EQ(hub.Settings().GetInt("BestStat_IdenticalCards"), 4);
  EXPECT_GT(moves, 4);
  EXPECT_TRUE(hub.game->gameover);
  EXPECT_FALSE(hub.game->currentLevel);
  EXPECT_FALSE(hub.hub->GameStarted);
}

// A try judged or a board cleared just before the round is reset leaves a call pending on the
// board: the reset destroys the board with it, so nothing is judged or dealt in the next round.
TEST(IdenticalCardsRound, PendingJudgementsAndBoardsDieWithTheRound) {
  enum class Reset { Restart, Exit, RoundEnd };
  enum class Pending { Judgement, NextBoard };
  for (const Pending pending : {Pending::Judgement, Pending::NextBoard})
    for (const Reset how : {Reset::Restart, Reset::Exit, Reset::RoundEnd}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(pending)) + "/" + std::to_string(static_cast<int>(how)));
      CardsHub hub;
      hub.StartRound();
      if (pending == Pending::NextBoard) {
        hub.Try(true);
        const int first = hub.FirstDown();
        ASSERT_TRUE(hub.TapCard(first));
        ASSERT_TRUE(hub.TapCard(hub.Partner(first, true)));
        hub.Seconds(0.52f);
        ASSERT_TRUE(hub.Board().IsInvoking("genNewLevel"));
      } else {
        ASSERT_TRUE(hub.TapCard(0));
        ASSERT_TRUE(hub.TapCard(hub.Partner(0, true)));
        ASSERT_TRUE(hub.Board().IsInvoking("callCheckResult"));
      }
      const int scoreBefore = hub.Plays("Right");
      switch (how) {
        case Reset::Restart:
          ASSERT_TRUE(hub.Tap("//btnPause"));
          ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnRestart"));
          break;
        case Reset::Exit:
          ASSERT_TRUE(hub.Tap("//btnPause"));
          ASSERT_TRUE(hub.Tap("//btnExitGame"));
          break;
        case Reset::RoundEnd:
          hub.game->timer = 0.05f;  // the clock runs out while the call waits
          hub.Frames(4);
          break;
      }
      EXPECT_FALSE(hub.game->currentLevel);
      hub.Seconds(0.1f);
      if (how != Reset::Restart) {
        hub.Seconds(1);
        EXPECT_FALSE(hub.game->currentLevel);
        EXPECT_EQ(hub.game->TotalLevels, 0);
      }
      EXPECT_EQ(hub.Plays("Right"), scoreBefore);
      EXPECT_EQ(hub.game->Score, 0);
      EXPECT_EQ(hub.game->Moves, 0);
      if (how == Reset::Restart) {
        hub.Seconds(2.5f);  // the next round's countdown, then its first board
        ASSERT_TRUE(hub.game->currentLevel);
        EXPECT_EQ(hub.game->TotalLevels, 1);
        EXPECT_EQ(hub.game->levelID, 0);
        EXPECT_EQ(hub.Board().board.Turns(), 0);
      }
    }
}

}  // namespace
}  // namespace zv
