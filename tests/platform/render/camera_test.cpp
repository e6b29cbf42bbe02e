/*
 * Exercises the camera's mapping between world, canvas and screen, the choice of the main camera,
 * and the shake component. The mapping cases come from a table and are run forwards, backwards and
 * through the matrix, so the separate routes have to agree. The shake tests drive a scene frame by
 * frame and compare the object's local position with its rest position, both during the shake and
 * after it ends or is disabled.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"

using namespace zv;

namespace {

// The default tolerance of a thousandth suits pixel coordinates in the hundreds, where float
// rounding rules out exact comparison.
void ExpectNear(Vec2 got, Vec2 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

// One row of the mapping table: world and screen name the same point, so each row serves both
// directions.
struct CameraCase {
  int screenW, screenH;
  float ortho;
  Vec2 cameraPos, shake;
  Vec2 world, screen;
};

}  // namespace

TEST(Camera, MapsWorldThroughTheLetterboxedCanvas) {
  // Letterboxed 1000 × 1000: scale 1000/1920, canvas 562.5 wide from x = 218.75.
  const float s = 1000.0f / 1920;
  const CameraCase cases[] = {
      {1080, 1920, 5, {0, 0}, {0, 0}, {0, 0}, {540, 960}},                 // view centre → canvas centre
      {1080, 1920, 5, {3, 4}, {0, 0}, {4, 5}, {540 + 192, 960 - 192}},     // 1920 / 10 px per unit, y flips
      {1080, 1920, 10, {3, 4}, {0, 0}, {4, 5}, {540 + 96, 960 - 96}},      // twice the size: half the pixels
      {1080, 1920, 5, {3, 4}, {0.5f, -1}, {3.5f, 3}, {540, 960}},          // shake moves the view centre
      {1000, 1000, 5, {0, 0}, {0, 0}, {0, 0}, {500, 500}},
      {1000, 1000, 5, {0, 0}, {0, 0}, {5 * 0.5625f, 5}, {218.75f + 562.5f, 0}},  // top-right of canvas
      {1000, 1000, 5, {1, 1}, {0, 0}, {2, 1}, {500 + 192 * s, 500}},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " ortho " << c.ortho);
    Scene scene;
    scene.GetViewport().screenWidth = c.screenW;
    scene.GetViewport().screenHeight = c.screenH;
    auto* cam = scene.CreateObject("cam")->AddComponent<Camera>();
    cam->Object().SetPosition(Vec3{c.cameraPos, -10});
    cam->orthographicSize = c.ortho;
    cam->shakeOffset = c.shake;

    ExpectNear(cam->WorldToScreen(c.world), c.screen);
    ExpectNear(cam->WorldToScreenMatrix().Apply(c.world), c.screen);
    // Going back from the expected screen point, not from the computed one, keeps an error in
    // WorldToScreen from cancelling out here.
    ExpectNear(cam->ScreenToWorld(c.screen), c.world);
    ExpectNear(cam->CanvasToWorld(cam->WorldToCanvas(c.world)), c.world);
    // With orthographicSize 5 this is 192 px per unit at scale 1, and 100 px on the 1000 × 1000
    // screen.
    EXPECT_NEAR(cam->PixelsPerUnit(), 1920.0f / (2 * c.ortho) * scene.GetViewport().Scale(), 1e-3f);

    // The visible rect is exactly the canvas area of the screen.
    Rect view = cam->VisibleWorldRect();
    Vec2 off = scene.GetViewport().Offset();
    // World y grows upwards and screen y downwards, so the canvas's top-left corner is the view's
    // x with its largest y.
    ExpectNear(cam->WorldToScreen({view.x, view.y + view.h}), off);
    ExpectNear(cam->WorldToScreen({view.x + view.w, view.y}),
               off + scene.GetViewport().designSize * scene.GetViewport().Scale());
  }
}

TEST(Camera, MainPrefersActiveTaggedCameraElseFirstActive) {
  Scene scene;
  EXPECT_EQ(Camera::Main(scene), nullptr);
  auto* plain = scene.CreateObject("plain")->AddComponent<Camera>();
  GameObject* taggedObj = scene.CreateObject("tagged");
  taggedObj->SetTag("MainCamera");
  auto* tagged = taggedObj->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene), tagged);
  // Disabling the component and deactivating the object must both rule a camera out; with the
  // tagged one disabled, the untagged one takes over.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(scene), plain);
  plain->Object().SetActive(false);
  EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST(CameraShake, StaysWithinAmountAndReturnsToRest) {
  // A fixed seed gives the same offsets on every run.
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> dist(0, 1);
  struct Source {
    std::function<float()> fn;
    bool moves;
  };
  // Extremes too: the sampler must never leave the ball or loop on a fixed input.
  Source sources[] = {{[&] { return dist(gen); }, true}, {[] { return 0.0f; }, false}, {[] { return 1.0f; }, true}};
  // A constant 0 leaves the object at rest while a constant 1 displaces it, which is what moves
  // records for each source.
  for (auto& source : sources) {
    Scene scene;
    GameObject* o = scene.CreateObject("cam");
    o->SetLocalPosition(Vec3{1, 2, -10});
    auto* shake = o->AddComponent<CameraShake>();
    shake->random01 = source.fn;
    shake->shakeAmount = 0.5f;
    shake->Shake(0.25f);
    bool moved = false;
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s: still shaking
      scene.Tick(1.0f / 60);
      float d = (o->LocalPosition() - Vec3{1, 2, -10}).Length();
      EXPECT_LE(d, 0.5f + 1e-5f);
      moved = moved || d > 1e-4f;
    }
    EXPECT_EQ(moved, source.moves);
    EXPECT_TRUE(shake->IsShaking());
    // Six more frames make 18, or 0.3 s in all, which is past the 0.25 s requested.
    for (int frame = 0; frame < 6; ++frame) scene.Tick(1.0f / 60);
    // Compared exactly: the rest position has to be put back as it was, without drift from the
    // offsets added on the way.
    EXPECT_EQ(o->LocalPosition(), (Vec3{1, 2, -10}));
    EXPECT_EQ(shake->shakeDuration, 0);
    EXPECT_FALSE(shake->IsShaking());
  }
}

TEST(CameraShake, DisablingMidShakeRestoresAndLaterShakeUsesCurrentRest) {
  Scene scene;
  GameObject* o = scene.CreateObject("cam");
  auto* shake = o->AddComponent<CameraShake>();
  // Far longer than the single frame that follows, so the shake is still running when it gets
  // disabled.
  shake->Shake(10);
  scene.Tick(1.0f / 60);
  ASSERT_NE(o->LocalPosition(), Vec3{});
  shake->SetEnabled(false);
  // No tick in between: disabling itself has to restore the position.
  EXPECT_EQ(o->LocalPosition(), Vec3{});

  shake->SetEnabled(true);
  o->SetLocalPosition(Vec3{4, 0, 0});  // the game moved the camera after enabling
  // Ten frames last about 0.17 s, so this 0.05 s shake ends within them. The object must settle at
  // x = 4, not at the origin where the earlier shake began.
  shake->Shake(0.05f);
  for (int frame = 0; frame < 10; ++frame) scene.Tick(1.0f / 60);
  EXPECT_EQ(o->LocalPosition(), (Vec3{4, 0, 0}));
}
