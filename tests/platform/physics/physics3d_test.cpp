#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "physics_test_util.h"

using namespace zv;
using zv::testing::PhysicsLog;
using zv::testing::PhysicsScene;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

GameObject* Place(Scene& scene, const char* name, Vec3 position, float rotation = 0) {
  GameObject* o = scene.CreateObject(name);
  o->SetPosition(position);
  o->SetRotation(rotation);
  return o;
}

}  // namespace

TEST(Physics3D, RayHitsSphereWithSurfaceNormal) {
  Scene scene;
  Place(scene, "ball", {0, 0, 5})->AddComponent<SphereCollider3D>()->radius = 1;
  Physics3D& physics = Physics3D::Of(scene);

  auto hit = physics.Raycast({0.5f, 0, -10}, {0, 0, 3});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->Name(), "ball");
  float depth = std::sqrt(0.75f);
  ExpectNear(hit->point, {0.5f, 0, 5 - depth});
  ExpectNear(hit->normal, {0.5f, 0, -depth});
  EXPECT_NEAR(hit->distance, 15 - depth, 1e-4f);
  ExpectNear(Vec3::Reflect({0, 0, 1}, hit->normal), {depth, 0, -0.5f});

  EXPECT_FALSE(physics.Raycast({0, 0, 5.2f}, {1, 0, 0}));  // starts inside
  EXPECT_FALSE(physics.Raycast({0.5f, 0, -10}, {0, 0, 1}, 10));  // too short
  EXPECT_FALSE(physics.Raycast({0.5f, 0, -10}, {0, 0, 1}, INFINITY, ~1u));  // layer 0 masked out
  scene.Find("ball")->SetLocalScale(Vec3{1, 3, 1});  // the largest axis scales the radius
  EXPECT_NEAR(physics.Raycast({0, 0, -10}, {0, 0, 1})->distance, 12.0f, 1e-4f);
}

TEST(Physics3D, RayHitsRotatedBoxFaceAndReflects) {
  Scene scene;
  Place(scene, "diamond", {0, 0, 0}, 45)->AddComponent<BoxCollider3D>();  // unit cube turned 45° about z
  Physics3D& physics = Physics3D::Of(scene);

  // Straight down at x = 0.2 meets the upper-right face, whose normal is (1, 1, 0)/√2.
  auto hit = physics.Raycast({0.2f, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  float s = std::sqrt(0.5f);
  ExpectNear(hit->point, {0.2f, 0.5f / s - 0.2f, 0});
  ExpectNear(hit->normal, {s, s, 0});
  ExpectNear(Vec3::Reflect({0, -1, 0}, hit->normal), {1, 0, 0});

  auto top = physics.Raycast({0.1f, 0.1f, 9}, {0, 0, -1});  // the z faces are not rotated
  ASSERT_TRUE(top);
  ExpectNear(top->normal, {0, 0, 1});
  EXPECT_NEAR(top->distance, 8.5f, 1e-4f);

  EXPECT_FALSE(physics.Raycast({0.6f, 0, 0}, {0, 1, 0}));  // inside: the corner reaches x = 0.707
  EXPECT_FALSE(physics.Raycast({0.72f, -5, 0}, {0, 1, 0}));  // passes the corner
  scene.Find("diamond")->GetComponent<BoxCollider3D>()->isTrigger = true;
  EXPECT_FALSE(physics.Raycast({0.2f, 5, 0}, {0, -1, 0}, INFINITY, ~0u, false));
}

TEST(Physics3D, TriggerEnterAndExitNeedAMovingSide) {
  PhysicsScene s;  // steps once per tick
  GameObject* cell = Place(s.scene, "cell", {0, 0, 0}, 30);
  cell->AddComponent<BoxCollider3D>()->isTrigger = true;
  auto* cellLog = cell->AddComponent<PhysicsLog>();
  GameObject* piece = Place(s.scene, "piece", {3, 0, 0});
  piece->AddComponent<SphereCollider3D>()->radius = 0.25f;
  auto* pieceLog = piece->AddComponent<PhysicsLog>();

  piece->SetPosition(Vec3{0.3f, 0, 0});
  s.Step();
  EXPECT_TRUE(cellLog->log.empty());  // neither side has a Rigidbody3D
  piece->SetPosition(Vec3{3, 0, 0});
  s.Step();

  piece->AddComponent<Rigidbody3D>();
  piece->SetPosition(Vec3{0.3f, 0, 0});
  s.Step(2);
  EXPECT_EQ(cellLog->log, std::vector<std::string>{"enter3d:piece"});
  EXPECT_EQ(pieceLog->log, std::vector<std::string>{"enter3d:cell"});
  piece->SetPosition(Vec3{0.3f, 0, 0.8f});  // lifted above the cell
  s.Step();
  EXPECT_EQ(cellLog->log, (std::vector<std::string>{"enter3d:piece", "exit3d:piece"}));

  piece->SetPosition(Vec3{0.3f, 0, 0});
  s.Step();
  piece->SetActive(false);
  EXPECT_EQ(cellLog->Count("exit3d:piece"), 2);
}

namespace {

// Runs `fn` once, at the first 3D trigger enter it receives.
class OnFirstEnter3D : public Component {
 public:
  std::function<void()> fn;
  void OnTriggerEnter3D(Collider3D&) override {
    if (auto once = std::exchange(fn, nullptr)) once();
  }
};

}  // namespace

TEST(Physics3D, ExitsAndEntersOnlyForPairsStillCurrent) {
  // Two pieces start overlapping a cell in the same step. At its first enter the cell switches
  // the second piece's collider off (and, in the second case, back on as a fresh registration)
  // before that piece's enter was delivered: no unmatched exit, no stale enter.
  for (bool backOn : {false, true}) {
    SCOPED_TRACE(backOn ? "switched off and on" : "switched off");
    PhysicsScene s;
    GameObject* cell = Place(s.scene, "cell", {0, 0, 0});
    cell->AddComponent<BoxCollider3D>()->isTrigger = true;
    auto* cellLog = cell->AddComponent<PhysicsLog>();
    GameObject* first = Place(s.scene, "first", {-0.2f, 0, 0});
    GameObject* second = Place(s.scene, "second", {0.2f, 0, 0});
    for (GameObject* o : {first, second}) {
      o->AddComponent<SphereCollider3D>()->radius = 0.25f;
      o->AddComponent<Rigidbody3D>();
    }
    auto* secondLog = second->AddComponent<PhysicsLog>();
    auto* secondCollider = second->GetComponent<Collider3D>();
    cell->AddComponent<OnFirstEnter3D>()->fn = [&] {
      secondCollider->SetEnabled(false);
      if (backOn) secondCollider->SetEnabled(true);
    };

    s.Step();
    EXPECT_EQ(cellLog->log, std::vector<std::string>{"enter3d:first"});
    EXPECT_EQ(secondLog->log, std::vector<std::string>{});
    s.Step();
    const std::vector<std::string> entered = {"enter3d:first", "enter3d:second"};
    EXPECT_EQ(cellLog->log, backOn ? entered : std::vector<std::string>{"enter3d:first"});
    EXPECT_EQ(secondLog->log, backOn ? std::vector<std::string>{"enter3d:cell"} : std::vector<std::string>{});
  }
}
