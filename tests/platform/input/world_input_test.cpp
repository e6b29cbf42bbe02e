/*
 * Checks how one tap is shared between a UI button and a physics collider lying behind it at the
 * same canvas point. The probes on both objects write to one shared log, so a test reads the order
 * and origin of events from it. A tap goes to the button while it is active, and reaches the world
 * box once the button is switched off.
 */
#include <gtest/gtest.h>

#include "input_test_support.h"
#include "platform/input/script_pointer.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"

using namespace zv;
using namespace zv::testing_input;
using Log = std::vector<std::string>;

namespace {

// A main camera at the origin (192 canvas pixels per unit) and a 2 × 2 world box under a button.
class WorldInput : public UiInputTest {
 protected:
  WorldInput() {
    GameObject* cam = scene.CreateObject("camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    Physics2D::Of(scene);
    world = scene.CreateObject("world");
    world->AddComponent<BoxCollider2D>()->size = {2, 2};
    Probe* p = world->AddComponent<Probe>();
    p->name = "world";
    p->log = &log;
    p->handles = kPress;
    button = Box("button", nullptr, {0, 0}, {200, 200}, kPress);
    // Limits the button's log to clicks, while the world probe keeps its default and logs the
    // enter, down, up and exit steps too.
    ProbeOf(button).logged = kClick;
  }
  GameObject* world = nullptr;
  GameObject* button = nullptr;
};

TEST_F(WorldInput, UiAboveBlocksTheWorldBelow) {
  Tap({0, 0});
  EXPECT_EQ(log, (Log{"button:Click"}));
  EXPECT_TRUE(input.IsPointerOverUI());

  log.clear();
  button->SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(log, (Log{"world:Enter", "world:Down", "world:Up", "world:Click", "world:Exit"}));
  const PointerEvent& e = ProbeOf(world).last;
  EXPECT_FALSE(e.overUI);
  EXPECT_NEAR(e.worldPosition.x, 0, 1e-4f);
  EXPECT_NEAR(e.worldPosition.y, 0, 1e-4f);
  EXPECT_FALSE(input.IsPointerOverUI());

  log.clear();
  // 288 px / 192 = 1.5 units, past the box's half width of 1.
  Tap({192 * 1.5f, 0});  // world (1.5, 0): beside the box
  EXPECT_TRUE(log.empty());
}

TEST_F(WorldInput, TapObjectUsesTheMainCamera) {
  button->SetActive(false);
  world->SetPosition(Vec2{1, 2});
  ProbeOf(world).logged = kClick;
  ASSERT_TRUE(TapObject(scene, world));
  // The tap is delivered during the frame, so the log and pointer position are read after it.
  Frame();
  EXPECT_EQ(log, (Log{"world:Click"}));
  EXPECT_NEAR(input.PointerWorldPosition().x, 1, 1e-4f);
  EXPECT_NEAR(input.PointerWorldPosition().y, 2, 1e-4f);
  EXPECT_EQ(input.PointerCanvasPosition(), Vec2(192, 384));

  world->SetPosition(Vec2{100, 0});  // far outside the view
  EXPECT_FALSE(TapObject(scene, world));
}

}  // namespace
