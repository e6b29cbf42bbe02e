#include <gtest/gtest.h>

#include <optional>

#include "physics_test_util.h"

using namespace zv;
using zv::testing::PhysicsLog;
using zv::testing::PhysicsScene;
using BodyType = Rigidbody2D::BodyType;

namespace {

// A static trigger "gate" at the origin and a "mover" box.
struct Gate : PhysicsScene {
  Gate(Vec2 moverAt, std::optional<BodyType> moverBody, bool gateBody = false) {
    BoxCollider2D* g = Box("gate", {0, 0});
    g->isTrigger = true;
    gate = &g->Object();
    if (gateBody) gate->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    mover = &Box("mover", moverAt)->Object();
    if (moverBody) mover->AddComponent<Rigidbody2D>()->bodyType = *moverBody;
    gateLog = gate->AddComponent<PhysicsLog>();
    moverLog = mover->AddComponent<PhysicsLog>();
  }
  GameObject* gate;
  GameObject* mover;
  PhysicsLog* gateLog;
  PhysicsLog* moverLog;
};

}  // namespace

TEST(Physics2DTriggers, BodyMovedByItsTransformPassesThroughTrigger) {
  struct Case {
    const char* name;
    std::optional<BodyType> moverBody;
    bool gateBody;
    bool reported;
  };
  const Case cases[] = {
      {"kinematic through static trigger", BodyType::Kinematic, false, true},
      {"kinematic through kinematic trigger", BodyType::Kinematic, true, true},
      {"static body through static trigger", BodyType::Static, false, true},
      {"no body on either side", std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gate s({-3, 0}, c.moverBody, c.gateBody);
    float enteredAt = 0;
    s.gateLog->onTriggerEnter = [&](Collider2D&) { enteredAt = s.mover->Position().x; };
    for (int i = 1; i <= 60; ++i) {
      s.mover->SetPosition(Vec2{-3 + 0.1f * i, 0});
      s.Step();
    }
    if (!c.reported) {
      EXPECT_TRUE(s.gateLog->log.empty());
      EXPECT_TRUE(s.moverLog->log.empty());
      continue;
    }
    EXPECT_EQ(s.gateLog->Count("enter:mover"), 1);
    EXPECT_EQ(s.gateLog->Count("exit:mover"), 1);
    EXPECT_EQ(s.moverLog->Count("enter:gate"), 1);
    EXPECT_EQ(s.moverLog->Count("exit:gate"), 1);
    EXPECT_EQ(s.gateLog->log.front(), "enter:mover");
    EXPECT_EQ(s.gateLog->log.back(), "exit:mover");
    EXPECT_NEAR(enteredAt, -0.95f, 0.06f);  // first step with the boxes overlapping
    EXPECT_GE(s.gateLog->Count("stay:mover"), 18);
  }
}

TEST(Physics2DTriggers, LeavingTheWorldWhileOverlappingRaisesExit) {
  struct Case {
    const char* name;
    bool actOnGate;  // else on the mover; the other side's log is checked
    std::function<void(GameObject&)> act, undo;
  };
  const Case cases[] = {
      {"mover deactivated", false, [](GameObject& o) { o.SetActive(false); }, [](GameObject& o) { o.SetActive(true); }},
      {"gate deactivated", true, [](GameObject& o) { o.SetActive(false); }, [](GameObject& o) { o.SetActive(true); }},
      {"mover collider disabled", false, [](GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); },
       [](GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(true); }},
      {"mover destroyed", false,
       [](GameObject& o) {
         Destroy(&o);
         o.GetScene().FlushDestroyed();
       },
       nullptr},
      {"gate collider destroyed", true,
       [](GameObject& o) {
         Destroy(o.GetComponent<Collider2D>());
         o.GetScene().FlushDestroyed();
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gate s({0.2f, 0}, BodyType::Kinematic);
    s.Step();
    PhysicsLog* watcher = c.actOnGate ? s.moverLog : s.gateLog;
    const std::string other = c.actOnGate ? "gate" : "mover";
    ASSERT_EQ(watcher->log, std::vector<std::string>{"enter:" + other});
    c.act(c.actOnGate ? *s.gate : *s.mover);
    s.Step(3);
    EXPECT_EQ(watcher->log, (std::vector<std::string>{"enter:" + other, "exit:" + other}));
    if (!c.undo) continue;
    c.undo(c.actOnGate ? *s.gate : *s.mover);
    s.Step();
    EXPECT_EQ(watcher->Count("enter:" + other), 2);
  }
}

TEST(Physics2DEvents, ExitsGoOnlyWhereTheEnterWasDelivered) {
  // Two bodies start overlapping a gate in the same step, two others rest on a floor. Enter
  // handlers switch colliders off before their own enter reached them: those pairs, or sides of a
  // pair, must not get an exit (a count of enters minus exits never goes below zero).
  PhysicsScene s;
  BoxCollider2D* gate = s.Box("gate", {0, 0});
  gate->isTrigger = true;
  auto* gateLog = gate->Object().AddComponent<PhysicsLog>();
  GameObject* floor = &s.Box("floor", {0, -20}, {20, 1})->Object();
  auto* floorLog = floor->AddComponent<PhysicsLog>();
  GameObject* first = &s.Box("first", {-0.2f, 0})->Object();
  GameObject* second = &s.Box("second", {0.2f, 0})->Object();
  GameObject* lander1 = &s.Box("lander1", {-5, -19.05f})->Object();
  GameObject* lander2 = &s.Box("lander2", {5, -19.05f})->Object();
  for (GameObject* o : {first, second}) o->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  for (GameObject* o : {lander1, lander2}) o->AddComponent<Rigidbody2D>();
  auto* secondLog = second->AddComponent<PhysicsLog>();
  auto* lander1Log = lander1->AddComponent<PhysicsLog>();
  auto* secondCollider = second->GetComponent<Collider2D>();
  // The gate switches the second body's collider off at every enter it hears of.
  gateLog->onTriggerEnter = [&](Collider2D&) { secondCollider->SetEnabled(false); };
  // The floor switches off the collider it was hit by (before that side heard of the hit) and the
  // second lander (before the floor heard of it).
  floorLog->onCollisionEnter = [&](const Collision2D& c) {
    c.collider->SetEnabled(false);
    lander2->SetActive(false);
  };

  s.Step();
  EXPECT_EQ(gateLog->log, std::vector<std::string>{"enter:first"});
  EXPECT_EQ(secondLog->log, std::vector<std::string>{});
  EXPECT_EQ(floorLog->log, (std::vector<std::string>{"hit:lander1", "unhit:lander1"}));
  EXPECT_EQ(lander1Log->log, std::vector<std::string>{});

  secondCollider->SetEnabled(true);  // heard of by the gate only, which switches it off again
  s.Step();
  EXPECT_EQ(gateLog->log, (std::vector<std::string>{"enter:first", "stay:first", "enter:second", "exit:second"}));
  EXPECT_EQ(secondLog->log, std::vector<std::string>{});
}

TEST(Physics2DTriggers, FixedDeltaTimeAndTimeScaleSetTheStepCount) {
  Gate s({0.2f, 0}, BodyType::Kinematic);
  auto stepsIn = [&](float frame) {
    s.gateLog->log.clear();
    s.scene.Tick(frame);
    return static_cast<int>(s.gateLog->log.size());
  };
  EXPECT_EQ(stepsIn(0.06f), 3);  // enter, stay, stay
  s.scene.Time().fixedDeltaTime = 0.01f;
  EXPECT_EQ(stepsIn(0.06f), 6);
  s.scene.SetTimeScale(0);
  EXPECT_EQ(stepsIn(0.06f), 0);
  s.scene.SetTimeScale(1);
  s.Physics().autoSimulation = false;
  EXPECT_EQ(stepsIn(0.06f), 0);
  s.Physics().Simulate(0.01f);
  EXPECT_EQ(s.gateLog->log, std::vector<std::string>{"stay:mover"});
}

TEST(Physics2DBodies, DynamicBodyFallsLandsOnceAndTeleportsWhenMovedByCode) {
  PhysicsScene s;
  GameObject* ground = &s.Box("ground", {0, 0}, {10, 1})->Object();
  GameObject* ball = &s.Box("ball", {0, 5})->Object();
  auto* rb = ball->AddComponent<Rigidbody2D>();
  auto* ballLog = ball->AddComponent<PhysicsLog>();
  auto* groundLog = ground->AddComponent<PhysicsLog>();

  s.Step(25);  // semi-implicit Euler: y = y0 − g·dt²·n(n+1)/2
  EXPECT_NEAR(ball->Position().y, 5 - 9.81f * PhysicsScene::kStep * PhysicsScene::kStep * 25 * 26 / 2, 1e-3f);
  EXPECT_NEAR(rb->Velocity().y, -9.81f * PhysicsScene::kStep * 25, 1e-3f);
  EXPECT_TRUE(ballLog->log.empty());

  s.Step(100);
  EXPECT_NEAR(ball->Position().y, 1.0f, 0.03f);
  EXPECT_NEAR(ball->Position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(ball->Rotation(), 0.0f, 0.1f);
  EXPECT_EQ(ballLog->log, std::vector<std::string>{"hit:ground"});
  EXPECT_EQ(groundLog->log, std::vector<std::string>{"hit:ball"});
  const Collision2D& hit = ballLog->collisions.at(0);
  EXPECT_EQ(hit.otherCollider, ball->GetComponent<Collider2D>());
  EXPECT_EQ(hit.collider, ground->GetComponent<Collider2D>());
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  EXPECT_NEAR(hit.point.y, 0.5f, 0.05f);
  EXPECT_GT(hit.relativeVelocity.y, 7.0f);  // the ground rushing up at the ball
  EXPECT_NEAR(groundLog->collisions.at(0).normal.y, -1.0f, 1e-3f);

  ball->SetPosition(Vec2{3, 20});
  s.Step();
  EXPECT_NEAR(ball->Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(ball->Position().y, 20.0f, 0.01f);
  s.Step();
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"hit:ground", "unhit:ground"}));
}

TEST(Physics2DBodies, ForcesActAlongTheBodyAxesAndScaleWithMass) {
  PhysicsScene s;
  GameObject* o = s.Object("rocket", {0, 0}, 90);
  o->AddComponent<BoxCollider2D>()->size = {2, 1};
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  rb->angularDrag = 0;
  EXPECT_NEAR(rb->Mass(), 2.0f, 1e-4f);  // area at density 1
  rb->AddRelativeForce({2, 0}, ForceMode2D::Impulse);  // local +x points up
  EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(rb->Velocity().y, 1.0f, 1e-5f);
  s.Step();
  EXPECT_NEAR(o->Position().y, PhysicsScene::kStep, 1e-5f);
  EXPECT_NEAR(o->Position().x, 0.0f, 1e-5f);

  rb->SetMass(4);
  EXPECT_NEAR(rb->Mass(), 4.0f, 1e-5f);
  rb->SetVelocity({0, 0});
  rb->AddRelativeForce({0, 8}, ForceMode2D::Force);  // local +y points left; one step of it
  s.Step();
  EXPECT_NEAR(rb->Velocity().x, -8.0f / 4 * PhysicsScene::kStep, 1e-5f);

  rb->SetAngularVelocity(90);
  s.Step(5);
  EXPECT_NEAR(o->Rotation(), 90 + 90 * 5 * PhysicsScene::kStep, 0.01f);
  rb->freezeRotation = true;
  s.Step();
  EXPECT_EQ(rb->AngularVelocity(), 0.0f);
}

TEST(Physics2DBodies, CallbacksMayDeactivateAndDestroyWhatTheyTouch) {
  PhysicsScene s;
  // A floor that switches off whatever lands on it, while the contact is being reported.
  GameObject* floor = &s.Box("floor", {0, 0}, {10, 1})->Object();
  auto* floorLog = floor->AddComponent<PhysicsLog>();
  floorLog->onCollisionEnter = [](const Collision2D& c) { c.object->SetActive(false); };
  GameObject* ball = &s.Box("ball", {0, 2})->Object();
  ball->AddComponent<Rigidbody2D>();
  auto* ballLog = ball->AddComponent<PhysicsLog>();

  // A trigger that destroys the intruder and itself.
  BoxCollider2D* zone = s.Box("zone", {20, 0});
  zone->isTrigger = true;
  auto* zoneLog = zone->Object().AddComponent<PhysicsLog>();
  zoneLog->onTriggerEnter = [&](Collider2D& other) {
    Destroy(other.ObjectPtr());
    Destroy(&zone->Object());
  };
  GameObject* intruder = &s.Box("intruder", {20.3f, 0})->Object();
  intruder->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  Ref<GameObject> zoneRef(&zone->Object()), intruderRef(intruder);

  s.Step(60);
  EXPECT_FALSE(ball->ActiveSelf());
  EXPECT_EQ(floorLog->log, (std::vector<std::string>{"hit:ball", "unhit:ball"}));
  EXPECT_TRUE(ballLog->log.empty());  // switched off before its side was called
  EXPECT_FALSE(zoneRef);
  EXPECT_FALSE(intruderRef);
  EXPECT_EQ(s.Physics().ColliderCount(), 1u);  // the floor; the ball is inactive

  ball->SetActive(true);  // back in the world where it was
  EXPECT_EQ(s.Physics().OverlapPoint(ball->Position().xy()), ball->GetComponent<Collider2D>());
  s.Step(3);
  EXPECT_FALSE(ball->ActiveSelf());
}

TEST(Physics2DBodies, MovePositionSweepsKinematicBodiesAndTeleportsDynamicOnes) {
  PhysicsScene s;
  GameObject* platform = &s.Box("platform", {0, 0})->Object();
  auto* kinematic = platform->AddComponent<Rigidbody2D>();
  kinematic->SetBodyType(BodyType::Kinematic);
  kinematic->MovePosition({1, 0.5f});
  kinematic->MoveRotation(30);
  s.Step();
  EXPECT_NEAR(platform->Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(platform->Position().y, 0.5f, 1e-5f);
  EXPECT_NEAR(platform->Rotation(), 30.0f, 1e-3f);
  EXPECT_EQ(kinematic->Velocity(), (Vec2{0, 0}));  // the sweep's velocity lasts one step
  s.Step();
  EXPECT_NEAR(platform->Position().x, 1.0f, 1e-5f);

  GameObject* crate = &s.Box("crate", {10, 0})->Object();
  auto* dynamic = crate->AddComponent<Rigidbody2D>();
  dynamic->gravityScale = 0;
  dynamic->MovePosition({12, 3});
  s.Step();
  EXPECT_NEAR(crate->Position().x, 12.0f, 1e-5f);
  EXPECT_NEAR(crate->Position().y, 3.0f, 1e-5f);
}
