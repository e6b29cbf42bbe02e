/*
 * Follows the rating panel from a tap on a star to the mail or store link it opens, with taps sent
 * through the scene and time advanced by hand. It also covers the panel's other two buttons, the
 * build settings those links come from, and RateUsStarHandler, which is tested without a hub.
 */
#include <cstdlib>
#include <string>

#include "app/build_settings.h"
#include "app/rate_us_star_handler.h"
#include "rating_fixture.h"
#include "platform/ui/image.h"

namespace zv::testing {
namespace {

using StarsTest = RatingFixture;

TEST_F(StarsTest, StarsFillUpToTheTapAndLeadToMailOrStoreOneSecondLater) {
  for (int star = 0; star < 5; ++star) {
    SCOPED_TRACE(star + 1);
    Store().SetInt(keys::kShowReviewGameLaunch, 1);  // second launch: the prompt shows
    Store().SetInt(keys::kRatePopClicked, 0);
    Opener().opened.clear();
    Launch();
    ASSERT_TRUE(PanelShown());
    GameObject* stars = app.Find("//RatePanel/Card/Stars");
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->ChildCount(), 5u);

    ASSERT_TRUE(app.Tap("//Star" + std::to_string(star + 1)));
    // A tap lights its own star and all before it: for the third star, index 2, stars 0 to 2 take
    // the on colour and 3 and 4 the off colour.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(stars->Child(static_cast<size_t>(i))->GetComponent<Image>()->color,
                i <= star ? gm->StarOnImg.color : gm->StarOffImg.color)
          << "star " << i + 1;
    // 0.9 s and then 0.15 s enclose the 1 s delay, so a link opened too early and one opened too
    // late both fail.
    app.Seconds(0.9f);
    EXPECT_TRUE(Opener().opened.empty()) << "waits 1 s";
    app.Seconds(0.15f);
    ASSERT_EQ(Opener().opened.size(), 1u);
    // One to three stars lead to the mail, four and five to the store.
    if (star < 3)
      EXPECT_EQ(Opener().opened[0].rfind("mailto:", 0), 0u) << Opener().opened[0];
    else
      EXPECT_EQ(Opener().opened[0], build_settings::StoreUrl());
    EXPECT_EQ(Store().GetInt(keys::kRatePopClicked), 1);
    EXPECT_FALSE(PanelShown());

    // The next pass builds a new hub and panel in the same scene, and stars are found by name, so
    // the old ones must be gone by then.
    app.scene.Destroy(&gm->Object());
    app.scene.Destroy(gm->RatePanel.Get());
    app.scene.FlushDestroyed();
  }
}

TEST_F(StarsTest, ALaterTapReplacesThePendingFollowUpAndStarsResetWhenShownAgain) {
  Store().SetInt(keys::kShowReviewGameLaunch, 1);
  Launch();
  ASSERT_TRUE(app.Tap("//Star2"));
  app.Seconds(0.5f);
  ASSERT_TRUE(app.Tap("//Star5"));
  // This ends 1.6 s after the first tap and 1.1 s after the second, late enough for both
  // follow-ups. A single store link therefore proves that the mail of the second star was dropped.
  app.Seconds(1.1f);
  ASSERT_EQ(Opener().opened.size(), 1u);
  EXPECT_EQ(Opener().opened[0], build_settings::StoreUrl());

  gm->RatePanel->SetActive(true);
  for (GameObject* star : app.Find("//RatePanel/Card/Stars")->Children())
    EXPECT_EQ(star->GetComponent<Image>()->color, gm->StarOffImg.color);
  // Without two distinct colours the star checks would pass whatever was lit.
  EXPECT_NE(gm->StarOnImg.color, gm->StarOffImg.color);
}

TEST_F(StarsTest, LaterClosesThePanelAndFeedbackButtonOpensTheMail) {
  Store().SetInt(keys::kShowReviewGameLaunch, 1);
  Launch();
  const int clicks = Clicks();
  ASSERT_TRUE(app.Tap("//btnLater"));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(Store().GetInt(keys::kRatePopClicked), 0) << "asking later is not rating";

  // Later has closed the panel, so it is shown again to make the feedback button tappable.
  gm->RatePanel->SetActive(true);
  ASSERT_TRUE(app.Tap("//RatePanel/Card/btnFeedback"));
  ASSERT_EQ(Opener().opened.size(), 1u);
  EXPECT_EQ(Opener().opened[0].rfind("mailto:", 0), 0u);
  EXPECT_EQ(Store().GetInt(keys::kRatePopClicked), 1);
}

TEST(BuildSettings, EnvironmentOverridesTheStoreLinkAndSupportAddress) {
  // The environment belongs to the whole process: values set outside are cleared first, and the
  // test's own are removed at the end so that later tests see the defaults.
  unsetenv(build_settings::kStoreUrlVariable);
  unsetenv(build_settings::kSupportEmailVariable);
  EXPECT_EQ(build_settings::StoreUrl(), build_settings::kStoreUrl);
  EXPECT_EQ(build_settings::SupportEmail(), build_settings::kSupportEmail);
  setenv(build_settings::kStoreUrlVariable, "https://example.test/app", 1);
  setenv(build_settings::kSupportEmailVariable, "", 1);
  EXPECT_EQ(build_settings::StoreUrl(), "https://example.test/app");
  EXPECT_EQ(build_settings::SupportEmail(), build_settings::kSupportEmail) << "empty keeps the default";
  unsetenv(build_settings::kStoreUrlVariable);
  unsetenv(build_settings::kSupportEmailVariable);
}

// Stars are switched on and off as objects here, not coloured. The buttons change over at three:
// targets 0 to 2 show feedback, 3 to 5 show rate us, and never both.
TEST(RateUsStarHandler, ShowsTheTargetStarsAndTheMatchingButton) {
  AppTestScene app;
  auto* handler = app.scene.CreateObject("RateUs")->AddComponent<RateUsStarHandler>();
  for (int i = 0; i < 5; ++i) handler->stars.emplace_back(app.scene.CreateObject("Star"));
  handler->_feedbackBtn = app.scene.CreateObject("Feedback")->AddComponent<Button>();
  handler->_rateUsBtn = app.scene.CreateObject("RateUs")->AddComponent<Button>();
  auto shown = [](const Ref<Button>& b) { return b->Object().ActiveSelf(); };

  for (int target = 0; target <= 5; ++target) {
    SCOPED_TRACE(target);
    handler->EnableStars(target);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(handler->stars[static_cast<size_t>(i)]->ActiveSelf(), i < target);
    EXPECT_EQ(shown(handler->_feedbackBtn), target < 3);
    EXPECT_EQ(shown(handler->_rateUsBtn), target >= 3);
  }
  // The loop ends at target 5 with all stars and the rate us button on, so AskLater has something
  // to hide.
  handler->AskLater();
  for (const Ref<GameObject>& star : handler->stars) EXPECT_FALSE(star->ActiveSelf());
  EXPECT_FALSE(shown(handler->_feedbackBtn));
  EXPECT_FALSE(shown(handler->_rateUsBtn));
}

}  // namespace
}  // namespace zv::testing
