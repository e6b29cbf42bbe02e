// A kinematic body moved only by an animation clip still raises trigger enter and exit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/animator.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

using namespace zv;

namespace {
struct TriggerLog : Component {
  std::vector<std::string> events;
  void OnTriggerEnter2D(Collider2D& other) override { events.push_back("enter:" + other.Object().Name()); }
  void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit:" + other.Object().Name()); }
};
}  // namespace

TEST(AnimatedTrigger, KinematicBodyMovedByClipEntersAndLeaves) {
  Scene scene;
  // Matches the tick length used below, so physics keeps pace with the animation at about one step
  // per tick.
  scene.Time().fixedDeltaTime = 1.0f / 60;
  GameObject* gate = scene.CreateObject("Gate");
  gate->AddComponent<BoxCollider2D>()->isTrigger = true;
  auto* log = gate->AddComponent<TriggerLog>();

  GameObject* ball = scene.CreateObject("Ball");
  ball->SetLocalPosition(Vec2{-5, 0});
  // Kinematic keeps gravity from pulling the ball, so the clip alone decides its path.
  ball->AddComponent<Rigidbody2D>()->bodyType = Rigidbody2D::BodyType::Kinematic;
  ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
  auto clip = ClipBuilder("Pass", 1.0f).PositionX("", {{0, -5}, {1, 5}}).Build();
  ball->AddComponent<Animator>()->SetController(AnimatorController::Single(clip));

  // 30 ticks are 0.5 s, half of the clip, which puts the ball near x = 0, inside the gate.
  for (int i = 0; i < 30; ++i) scene.Tick(1.0f / 60);
  EXPECT_EQ(log->events, std::vector<std::string>{"enter:Ball"});  // centre crossed the gate
  for (int i = 0; i < 40; ++i) scene.Tick(1.0f / 60);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  // 70 ticks last about 1.17 s, longer than the 1 s clip, so this also checks that the ball holds
  // the last key instead of starting again.
  EXPECT_NEAR(ball->Position().x, 5, 1e-4);
}
