/*
 * Runs each small display component in a scene of its own, on a clock the test moves by frames or
 * seconds. A test attaches the component, sets its fields, shows the object or runs a frame, and
 * then reads the result from whatever the component drives. Components that act on activation are
 * mostly set up on a hidden object, so their fields are filled in before they first run. A time
 * scale of 0 separates those that follow game time from those that ignore it. Volume and device
 * model come from the scene's fake services.
 */
#include "app/display/anim_speed.h"
#include "app/display/auto_destroy.h"
#include "app/display/auto_rotate.h"
#include "app/display/enable_bg.h"
#include "app/display/fill_image.h"
#include "app/display/ipad_content_resize.h"
#include "app/display/ipad_main_menu_size.h"
#include "app/display/volume_manager.h"
#include "app/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/rect_transform.h"
#include "platform/services/fakes.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "support/app_test_scene.h"

namespace zv::testing {
namespace {

// With a delay of 0.5 and a fill time of 1, the bar is full 1.5 scaled seconds after activation.
// At 1 second it stands at (1 - 0.5) / 1 = 0.5, and the tolerance covers whole-frame steps.
TEST(FillImage, StaysEmptyForTheDelayThenFillsOverFillTimeAndRestartsOnShow) {
  AppTestScene app;
  Image* bar = CreateImage(app.canvas, "Bar", Visual::MakeShape(ShapeKind::Rect, Color::White()));
  GameObject* holder = app.scene.CreateObject("Holder", app.canvas);
  // Hidden while it is set up, so that the activation below already sees the delay, the fill time
  // and the image.
  holder->SetActive(false);
  auto* fill = holder->AddComponent<FillImage>();
  fill->delay = 0.5f;
  fill->fillTime = 1.0f;
  fill->image = bar;
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0);

  app.Seconds(0.45f);
  EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0) << "still waiting";
  app.Seconds(0.55f);  // 1 s in: about half filled
  EXPECT_NEAR(bar->GetFillAmount(), 0.5f, 0.05f);

  app.scene.SetTimeScale(0);
  app.Seconds(1);
  EXPECT_NEAR(bar->GetFillAmount(), 0.5f, 0.05f) << "scaled time: paused";
  app.scene.SetTimeScale(1);
  // The paused second does not count: 1 + 0.6 = 1.6 seconds of scaled time, just past the 1.5
  // needed.
  app.Seconds(0.6f);
  EXPECT_FLOAT_EQ(bar->GetFillAmount(), 1);

  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0) << "each activation starts again";
  // StartAgain comes while the bar is still waiting. Without a fresh delay, 0.3 + 0.45 = 0.75
  // seconds would already show some fill, so an empty bar proves the wait began anew.
  app.Seconds(0.3f);
  fill->StartAgain();
  app.Seconds(0.45f);
  EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0) << "StartAgain waits the delay again";
  app.Seconds(1.2f);
  EXPECT_FLOAT_EQ(bar->GetFillAmount(), 1);
}

// 90 degrees a second gives 90 after the first second and 180 after the second one, which passes
// entirely at time scale 0. The tolerance grows from 2 to 3 because frame rounding adds up.
TEST(AutoRotate, TurnsOnUnscaledTimeSoItKeepsTurningWhilePaused) {
  AppTestScene app;
  GameObject* spinner = app.scene.CreateObject("Spinner");
  spinner->AddComponent<AutoRotate>()->speed = {0, 0, 90};
  app.Seconds(1);
  EXPECT_NEAR(spinner->LocalRotation(), 90, 2);
  app.scene.SetTimeScale(0);
  app.Seconds(1);
  EXPECT_NEAR(spinner->LocalRotation(), 180, 3);
}

TEST(AutoDestroy, DestroysItsObjectAfterTheDelayFromFirstActivationEvenWhenHidden) {
  AppTestScene app;
  GameObject* effect = app.scene.CreateObject("Effect");
  effect->SetActive(false);
  effect->AddComponent<AutoDestroy>()->delay = 0.5f;
  app.Seconds(1);
  // The Ref turns false once the object is destroyed; after that the plain `effect` pointer must
  // not be used.
  Ref<GameObject> ref = effect;
  EXPECT_TRUE(ref) << "the countdown starts when the object first becomes active";

  effect->SetActive(true);
  app.Seconds(0.3f);
  effect->SetActive(false);
  EXPECT_TRUE(ref);
  // 0.3 seconds shown and 0.3 hidden make 0.6, past the delay of 0.5, so hiding the object does
  // not stop the countdown.
  app.Seconds(0.3f);
  EXPECT_FALSE(ref);
}

TEST(VolumeManager, StartsFromTheGlobalVolumeAndHoldsItsValueEveryFrame) {
  struct VolumeCase {
    float startVolume;
    bool markBefore;
    float afterTap;
  };
  // A tap mutes from any volume above zero, so 0.4 goes to 0 and not to 1; only a muted start goes
  // to full volume.
  const VolumeCase cases[] = {{1.0f, false, 0.0f}, {0.0f, true, 1.0f}, {0.4f, false, 0.0f}};
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.startVolume);
    AppTestScene app;
    app.scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    RecordingAudio& audio = *app.Fakes().audio;
    audio.SetGlobalVolume(c.startVolume);
    GameObject* button = app.scene.CreateObject("Mute");
    // Made as the button's child before the component is added. Nothing here hands it over, so the
    // component has to find it by itself.
    GameObject* mark = app.scene.CreateObject("Muted", button);
    auto* volume = button->AddComponent<VolumeManager>();
    app.Frames(1);
    EXPECT_EQ(mark->ActiveSelf(), c.markBefore);
    EXPECT_FLOAT_EQ(audio.GlobalVolume(), c.startVolume);

    volume->btnSound();
    EXPECT_FLOAT_EQ(volume->v, c.afterTap);
    EXPECT_EQ(mark->ActiveSelf(), c.afterTap == 0);
    audio.SetGlobalVolume(0.7f);  // someone else changes it: the manager sets it back
    app.Frames(1);
    EXPECT_FLOAT_EQ(audio.GlobalVolume(), c.afterTap);
    // Reading back() from an empty list is undefined, so this must stop the test first.
    ASSERT_FALSE(audio.plays.empty());
    EXPECT_EQ(audio.plays.back().name, kSoundClick);
  }
}

// The background is hidden by hand between the two showings, so the second check proves that it is
// not a one-time effect. No frame is run: showing the panel is enough.
TEST(EnableBg, ShowsTheBackgroundEachTimeItsObjectIsShown) {
  AppTestScene app;
  GameObject* bg = app.scene.CreateObject("Bg");
  GameObject* panel = app.scene.CreateObject("Panel");
  panel->SetActive(false);
  panel->AddComponent<EnableBg>()->bg = bg;
  bg->SetActive(false);
  panel->SetActive(true);
  EXPECT_TRUE(bg->ActiveSelf());
  bg->SetActive(false);
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_TRUE(bg->ActiveSelf());
}

TEST(AnimSpeed, SetsTheAnimatorSpeedAtStart) {
  AppTestScene app;
  GameObject* o = app.scene.CreateObject("Animated");
  auto* animator = o->AddComponent<Animator>();
  o->AddComponent<AnimSpeed>()->speed = 2.5f;
  // The speed is set after the component was added to an active object, so it is applied in this
  // frame and not at the moment of adding.
  app.Frames(1);
  EXPECT_FLOAT_EQ(animator->speed, 2.5f);
}

// A grid of `width` with two columns of 400 x 300 cells, as the hub and the content lists build.
GridLayoutGroup* MakeGrid(AppTestScene& app, float width) {
  GameObject* o = app.scene.CreateObject("Grid", app.canvas);
  AddRect(o, {0.5f, 0.5f}, {0, 0}, {width, 600});
  auto* grid = o->AddComponent<GridLayoutGroup>();
  // Two cells and one gap take 2 * 400 + 40 = 840, which fits the 1000 wide menu grid but not the
  // 800 wide ones.
  grid->cellSize = {400, 300};
  grid->spacing = {40, 40};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  return grid;
}

TEST(TabletLayout, OnlyAniPadModelChangesTheGrids) {
  struct DeviceCase {
    const char* model;
    bool tablet;
  };
  // "Apple iPad Air" has the word in the middle, so the model name need not begin with it.
  const DeviceCase cases[] = {{"iPad13,4", true}, {"Apple iPad Air", true}, {"iPhone14,2", false}, {"Desktop", false}};
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.model);
    AppTestScene app;
    // Must be set before the frame below, in which the resize components act on the model.
    app.Fakes().deviceInfo->deviceModel = c.model;

    GridLayoutGroup* menu = MakeGrid(app, 1000);
    menu->Object().AddComponent<iPadMainMenuSize>();
    GridLayoutGroup* plain = MakeGrid(app, 800);
    plain->Object().AddComponent<iPadContentResize>();
    GridLayoutGroup* custom = MakeGrid(app, 800);
    auto* resize = custom->Object().AddComponent<iPadContentResize>();
    resize->customSize = true;
    resize->xsize = 250;
    resize->ysize = 120;
    app.Frames(1);

    EXPECT_EQ(menu->constraintCount, c.tablet ? 3 : 2);
    if (c.tablet) {
      // Three cells at the original size would need 3 * 400 + 2 * 40 = 1280, so the menu has to
      // shrink its cells or gaps as well as add a column.
      EXPECT_LE(3 * menu->cellSize.x + 2 * menu->spacing.x, 1000.5f) << "three columns fit the width";
      EXPECT_EQ(plain->cellSize, (Vec2{180, 86}));
      EXPECT_EQ(custom->cellSize, (Vec2{250, 120}));
    } else {
      EXPECT_EQ(menu->cellSize, (Vec2{400, 300}));
      EXPECT_EQ(plain->cellSize, (Vec2{400, 300}));
      // The custom size is ignored too when the device is not a tablet.
      EXPECT_EQ(custom->cellSize, (Vec2{400, 300}));
    }
  }
}

}  // namespace
}  // namespace zv::testing
