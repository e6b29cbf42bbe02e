// Pack Up on a headless hub with seeded randomness: pockets tapped through the pointer, the fold
// judged once on the pocket that meets the camera, the next bag a second later, the bests and the
// score data written at the round's end only, and a fold or a next bag still pending when the
// round is reset (restart, exit, round end), which is never judged or shown in the next round.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "games/training/packup/pack_up_bag_view.h"
#include "games/training/packup/pack_up_game.h"
#include "games/training/packup/pack_up_manager.h"
#include "hub/round/round_hub_fixture.h"

namespace zv {
namespace {

using PackUp::Manager;
using PackUp::PlaceItems;

struct PackUpHub : testing::RoundHub {
  PackUpHub() {
    Open(BuildPackUpGame);
    game = Manager::Instance.Get();
  }
  void StartRound() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_TRUE(game->currentBag);
  }
  PlaceItems& Bag() const { return *game->currentBag->GetComponent<PlaceItems>(); }
  // A pocket of the bag on display: empty with an empty partner (right), empty with a full
  // partner (wrong), or holding an item.
  enum class Pick { Right, Wrong, Full };
  std::optional<std::pair<int, int>> PocketFor(Pick pick) const {
    const PackUp::Bag& bag = Bag().bag;
    for (int panel = 0; panel < bag.shape.panels; ++panel)
      for (int name = 0; name < bag.shape.pockets; ++name) {
        const bool empty = PackUp::CanPlaceCamera(bag, panel, name);
        if (pick == Pick::Full ? !empty
                               : empty && PackUp::FoldIsRight(bag, panel, name) == (pick == Pick::Right))
          return std::pair{panel, name};
      }
    return std::nullopt;
  }
  std::string PocketPath(std::pair<int, int> at) const {
    return "//Bag/Panel" + std::to_string(at.first + 1) + "/Pocket" + std::to_string(at.second);
  }
  // Taps a pocket of the kind asked for, dealing new bags (by right folds) until one has it.
  bool TapPocket(Pick pick) {
    for (int tries = 0; tries < 30; ++tries) {
      if (auto at = PocketFor(pick)) return Tap(PocketPath(*at));
      if (!Tap(PocketPath(*PocketFor(Pick::Right)))) return false;
      Seconds(PackUp::kFoldSeconds + Manager::kNextBagDelay + 0.05f);
    }
    return false;
  }
  Manager* game = nullptr;
};

TEST(PackUpRound, AFoldIsJudgedOnThePocketThatMeetsTheCamera) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    PackUpHub hub;
    hub.StartRound();
    const auto pick = right ? PackUpHub::Pick::Right : PackUpHub::Pick::Wrong;
    ASSERT_TRUE(hub.TapPocket(pick));
    const int before = hub.game->Score;
    const int bags = hub.game->TotalBags;
    EXPECT_TRUE(hub.Shown((hub.PocketPath({hub.Bag().cameraPanel, hub.Bag().cameraName}) + "/Cam").c_str()));
    hub.Seconds(PackUp::kFoldSeconds / 2);
    EXPECT_EQ(hub.game->Score, before);  // still folding
    hub.Seconds(PackUp::kFoldSeconds / 2 + 0.05f);
    EXPECT_TRUE(hub.Bag().finished);
    EXPECT_TRUE(hub.Shown("//Bag/Handle"));
    EXPECT_EQ(hub.game->Score, before + (right ? 50 : 0));
    EXPECT_EQ(hub.TextOf("//txtScore"), std::to_string(hub.game->Score));
    EXPECT_TRUE(hub.Find(right ? "//RightAnim" : "//WrongAnim"));
    EXPECT_EQ(hub.Fakes().haptics->plays.size(), right ? 0u : 1u);
    // The bests wait for the round's end.
    EXPECT_EQ(hub.Settings().GetInt("BestScore_PackUp"), 0);
    // The next bag comes a second after the judgement.
    hub.Seconds(0.9f);
    EXPECT_EQ(hub.game->TotalBags, bags);
    hub.Seconds(0.15f);
    EXPECT_EQ(hub.game->TotalBags, bags + 1);
    EXPECT_FALSE(hub.Bag().folding);
  }
}

TEST(PackUpRound, FullPocketsAndAFoldedBagTakeNoTaps) {
  PackUpHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.TapPocket(PackUpHub::Pick::Full));
  EXPECT_FALSE(hub.Bag().folding);
  EXPECT_EQ(hub.Bag().cameraPanel, -1);
  const auto right = hub.PocketFor(PackUpHub::Pick::Right);
  ASSERT_TRUE(hub.Tap(hub.PocketPath(*right)));
  ASSERT_TRUE(hub.Tap(hub.PocketPath(*right)));  // a double tap
  hub.Seconds(PackUp::kFoldSeconds + 0.05f);
  const int score = hub.game->Score;
  // Between the judgement and the next bag, taps fold and judge nothing again.
  for (int name = 0; name < hub.Bag().bag.shape.pockets; ++name) hub.Tap("//Bag/Panel1/Pocket" + std::to_string(name));
  hub.Seconds(0.5f);
  EXPECT_EQ(hub.game->Score, score);
  EXPECT_EQ(hub.Plays("Right") + hub.Plays("Wrong"), 1);
}

TEST(PackUpRound, PocketsTakeNoTapsWhilePaused) {
  PackUpHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.Tap("//btnPause"));
  hub.Tap(hub.PocketPath(*hub.PocketFor(PackUpHub::Pick::Right)));
  EXPECT_FALSE(hub.Bag().folding);
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  ASSERT_TRUE(hub.Tap(hub.PocketPath(*hub.PocketFor(PackUpHub::Pick::Right))));
  EXPECT_TRUE(hub.Bag().folding);
}

TEST(PackUpRound, NinetySecondsEndTheRoundWithItsScoreAndAccuracy) {
  PackUpHub hub;
  hub.StartRound();
  ASSERT_TRUE(hub.TapPocket(PackUpHub::Pick::Wrong));
  hub.Seconds(PackUp::kFoldSeconds + Manager::kNextBagDelay + 0.05f);
  ASSERT_TRUE(hub.TapPocket(PackUpHub::Pick::Right));
  hub.Seconds(PackUp::kFoldSeconds + Manager::kNextBagDelay + 0.05f);
  const int score = hub.game->Score;
  const int right = hub.game->RightBags;
  const int total = hub.game->TotalBags;  // the bag on display counts
  ASSERT_GT(right, 0);
  hub.Seconds(90);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "PackUp_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
  EXPECT_EQ(hub.Settings().GetInt("BestScore_PackUp"), score);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_PackUp"), right);
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: " + std::to_string(score));
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), std::to_string((right * 100 + total / 2) / total) + "%");
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  hub.Frames(1);
  EXPECT_FALSE(hub.game->currentBag);
  EXPECT_EQ(hub.game->TotalBags, 0);
  EXPECT_FALSE(hub.hub->GameStarted);
  // A restarted round runs its clock again.
  ASSERT_TRUE(hub.Tap("//btnRestart"));
  hub.Seconds(2.1f);
  ASSERT_TRUE(hub.game->currentBag);
  hub.Seconds(1);
  EXPECT_LT(hub.game->timer, 90);
  EXPECT_GT(hub.game->timer, 87);
}

// A fold or a next bag pending when the round is reset dies with it.
TEST(PackUpRound, APendingFoldOrNextBagDiesWithTheRound) {
  enum class Reset { Restart, Exit, RoundEnd };
  for (const Reset how : {Reset::Restart, Reset::Exit, Reset::RoundEnd}) {
    for (const bool midFold : {true, false}) {
      SCOPED_TRACE(static_cast<int>(how) * 10 + midFold);
      PackUpHub hub;
      hub.StartRound();
      const float lead = midFold ? 0.2f : PackUp::kFoldSeconds + 0.2f;
      if (how == Reset::RoundEnd) hub.Seconds(90 - lead - 0.05f);
      ASSERT_TRUE(hub.Tap(hub.PocketPath(*hub.PocketFor(PackUpHub::Pick::Right))));
      hub.Seconds(lead - 0.15f);
      if (!midFold) {
        ASSERT_TRUE(hub.game->IsInvoking("callGenBag"));
      }
      switch (how) {
        case Reset::Restart:
          ASSERT_TRUE(hub.Tap("//btnPause"));
          ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnRestart"));
          break;
        case Reset::Exit:
          ASSERT_TRUE(hub.Tap("//btnPause"));
          ASSERT_TRUE(hub.Tap("//btnExitGame"));
          break;
        case Reset::RoundEnd: hub.Seconds(0.3f); break;
      }
      ASSERT_FALSE(hub.game->started);
      EXPECT_FALSE(hub.game->IsInvoking("callGenBag"));
      hub.Seconds(1.5f);
      EXPECT_EQ(hub.game->TotalBags, 0);
      EXPECT_FALSE(hub.game->currentBag);
      EXPECT_EQ(hub.Plays("Right"), midFold ? 0 : 1);
      if (how != Reset::Restart) {
        ASSERT_TRUE(hub.Tap("//btnRestart"));
      }
      hub.Seconds(2.1f);
      // The new round: its own first bag only, scored from zero.
      ASSERT_TRUE(hub.game->currentBag);
      EXPECT_EQ(hub.game->TotalBags, 1);
      EXPECT_EQ(hub.game->Score, 0);
      EXPECT_EQ(hub.game->Object().ChildCount(), 1u);
    }
  }
}

}  // namespace
}  // namespace zv
