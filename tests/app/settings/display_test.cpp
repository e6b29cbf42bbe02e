/*
 * Steps a small scene by frames to check two display components: a label that scales down with its
 * distance from a centre object, and a splash that hides itself after a fixed time on show. The
 * results depend on positions, active state and elapsed time, so no hub is launched.
 */
#include "app/display/age_text_size_anim.h"
#include "app/loading.h"
#include "support/app_test_scene.h"

namespace zv::testing {
namespace {

TEST(AgeTextSizeAnim, ShrinksWithDistanceFromTheCentreAndNeverFlips) {
  AppTestScene app;
  GameObject* centre = app.scene.CreateObject("Centre");
  centre->SetPosition(Vec2{100, 50});
  GameObject* label = app.scene.CreateObject("Label");
  auto* anim = label->AddComponent<AgeTextSizeAnim>();
  anim->ParentObj = centre;

  struct Case {
    Vec2 position;
    float mainSize, smallsize, scale;
  };
  // The rows fit mainSize - smallsize * distance / 792, floored at 0: at x 496 the distance is
  // 396, giving 1 - 0.5 = 0.5 or 1.2 - 0.5 * 0.5 = 0.95, while x 2000 would go below 0.
  const Case cases[] = {
      {{100, 50}, 1, 1, 1},        {{496, 50}, 1, 1, 0.5f},        {{100, -346}, 1, 1, 0.5f},
      {{2000, 50}, 1, 1, 0},       {{496, 50}, 1.2f, 0.5f, 0.95f}, {{-692, 50}, 1, 1, 0},
  };
  for (const Case& c : cases) {
    label->SetPosition(c.position);
    anim->mainSize = c.mainSize;
    anim->smallsize = c.smallsize;
    app.Frames(1);
    const Vec3 scale = label->LocalScale();
    EXPECT_NEAR(scale.x, c.scale, 1e-4f) << c.position.x << "," << c.position.y;
    EXPECT_NEAR(scale.y, c.scale, 1e-4f);
    EXPECT_EQ(scale.z, 0);
  }
}

TEST(Loading, HidesItsObjectTenSecondsAfterItFirstShows) {
  AppTestScene app;
  GameObject* splash = app.scene.CreateObject("Splash");
  splash->SetActive(false);
  splash->AddComponent<Loading>();
  app.Seconds(3);  // hidden time does not count
  splash->SetActive(true);
  // Had the 3 hidden seconds counted, the splash would be gone 7 seconds into this wait.
  app.Seconds(9.9f);
  EXPECT_TRUE(splash->ActiveSelf());
  app.Seconds(0.2f);
  EXPECT_FALSE(splash->ActiveSelf());
}

}  // namespace
}  // namespace zv::testing
