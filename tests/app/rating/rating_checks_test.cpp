/*
 * Checks when the rating panel shows itself: at launch, on leaving a game and on completing a
 * level. All three checks depend on the stored launch counter being odd or even and on the flag
 * that the user has rated. A test sets the counter before Launch, which adds one to it, so a test
 * for the third launch stores 2.
 */
#include <optional>

#include "rating_fixture.h"

namespace zv::testing {
namespace {

using RatingChecksTest = RatingFixture;

// Launch counter stored before this launch (nullopt: first launch) and whether the prompt shows.
struct LaunchCase {
  std::optional<int> storedBefore;
  int ratePopClicked;
  bool shown;
};

TEST_F(RatingChecksTest, LaunchCheckShowsThePanelOnEvenLaunchesUntilTheUserRated) {
  const LaunchCase cases[] = {
      {std::nullopt, 0, false},  // first launch: counter 1
      {1, 0, true},              // second launch: counter 2
      {2, 0, false},             // third
      {5, 0, true},              // sixth
      {1, 1, false},             // rated already
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.storedBefore.value_or(-1) << ", clicked " << c.ratePopClicked);
    // Clears what the previous case's launch wrote, so that nullopt really means a first launch.
    Store().DeleteAll();
    if (c.storedBefore) Store().SetInt(keys::kShowReviewGameLaunch, *c.storedBefore);
    Store().SetInt(keys::kRatePopClicked, c.ratePopClicked);
    Launch();
    EXPECT_EQ(PanelShown(), c.shown);
    // The panel hangs on the canvas, not on the hub, so it is destroyed separately. The flush
    // comes last because gm is still read to reach the panel.
    app.scene.Destroy(&gm->Object());
    app.scene.Destroy(gm->RatePanel.Get());
    app.scene.FlushDestroyed();
  }
}

TEST_F(RatingChecksTest, ExitCheckShowsThePanelAtTheSecondExitOfAnOddLaunch) {
  // On an odd launch the launch check stays quiet, which leaves the panel to the exit check: the
  // first exit only counts, the second shows it.
  Store().SetInt(keys::kShowReviewGameLaunch, 2);  // this is the third launch
  Launch();
  ASSERT_FALSE(PanelShown());
  gm->ShowReviewOnGameExitNewGame();
  EXPECT_FALSE(PanelShown());
  gm->ShowReviewOnGameExitNewGame();
  EXPECT_TRUE(PanelShown());
  // Hidden by hand so that a third exit showing it again would be noticed.
  gm->RatePanel->SetActive(false);
  gm->ShowReviewOnGameExitNewGame();
  EXPECT_FALSE(PanelShown()) << "only the second exit of the run";
  EXPECT_EQ(gm->reviewCountExit, 3);
}

TEST_F(RatingChecksTest, ExitCheckDoesNotCountOnEvenLaunches) {
  Store().SetInt(keys::kShowReviewGameLaunch, 1);  // second launch: shown at start
  Launch();
  gm->RatePanel->SetActive(false);
  for (int i = 0; i < 3; ++i) gm->ShowReviewOnGameExitNewGame();
  EXPECT_FALSE(PanelShown());
  // Exits on an even launch are not even counted, so they cannot add up to a second exit.
  EXPECT_EQ(gm->reviewCountExit, 0);
}

// The counter is changed after Launch, so the check must read the store at the moment it is
// called.
TEST_F(RatingChecksTest, LevelCheckShowsOnOddCountersReadWithDefaultZero) {
  Launch();
  struct LevelCase {
    std::optional<int> counter;
    bool shown;
  };
  const LevelCase cases[] = {{1, true}, {3, true}, {2, false}, {std::nullopt, false}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.counter.value_or(-1));
    gm->RatePanel->SetActive(false);
    if (c.counter)
      Store().SetInt(keys::kShowReviewGameLaunch, *c.counter);
    else
      Store().DeleteKey(keys::kShowReviewGameLaunch);
    gm->ShowReviewOnLevelCompleteNewGame();
    EXPECT_EQ(PanelShown(), c.shown);
  }
  // The exit check reads a missing counter as 1 (odd), so it counts.
  gm->RatePanel->SetActive(false);
  // The last case deleted the key, so both exits run without a counter.
  gm->ShowReviewOnGameExitNewGame();
  gm->ShowReviewOnGameExitNewGame();
  EXPECT_TRUE(PanelShown());
}

TEST_F(RatingChecksTest, NoCheckShowsThePanelOnceTheUserRated) {
  // The launch raises this to 3, an odd counter with which the exit and level checks would both
  // show the panel; only the flag holds them back.
  Store().SetInt(keys::kShowReviewGameLaunch, 2);
  Store().SetInt(keys::kRatePopClicked, 1);
  Launch();
  for (int i = 0; i < 4; ++i) {
    gm->ShowReviewOnGameExitNewGame();
    gm->ShowReviewOnLevelCompleteNewGame();
  }
  EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace zv::testing
