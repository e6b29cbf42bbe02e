/*
 * Checks 2D ray, point and circle queries against simple shapes whose answers can be worked out by
 * hand. The ray tests share a fixture with a row of boxes, and the others build their own scene.
 * No test here calls Step: colliders are moved, scaled, reshaped or switched off and then queried
 * at once, so the queries must reflect such changes without a simulation step.
 */
#include <gtest/gtest.h>

#include "physics_test_util.h"
#include "platform/render/renderer.h"

using namespace zv;
using zv::testing::PhysicsScene;

namespace {

// Draws nothing; it exists to give an object a sorting order for the topmost-first test.
class OrderRenderer : public Renderer {
 public:
  void Emit(DrawContext&) const override {}
};

void ExpectNear(Vec2 actual, Vec2 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

void ExpectNear(Rect actual, Rect expected) {
  ExpectNear(actual.Min(), expected.Min(), 1e-4f);
  ExpectNear(actual.Size(), expected.Size(), 1e-4f);
}

// Boxes "b2", "b4", "b6" centred at x = 2, 4, 6 on the x axis; b2 is on layer 3.
class LineOfBoxes : public ::testing::Test, public PhysicsScene {
 protected:
  void SetUp() override {
    for (int x : {2, 4, 6}) Box("b" + std::to_string(x), {static_cast<float>(x), 0});
    scene.Find("b2")->SetLayer(3);
  }
};

}  // namespace

TEST_F(LineOfBoxes, RaycastFindsFirstHitAndLayerMaskSkipsIt) {
  // The boxes are 1 wide, so the near face of b2 is at x = 1.5. The distance is 1.5 in world
  // units, not 0.75 multiples of the direction's length.
  auto hit = Physics().Raycast({0, 0}, {2, 0});  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->Name(), "b2");
  ExpectNear(hit->point, {1.5f, 0});
  ExpectNear(hit->normal, {-1, 0});
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);

  // Clearing bit 3 removes b2's layer from the mask, so the ray passes through it to b4's face at
  // x = 3.5.
  auto masked = Physics().Raycast({0, 0}, {1, 0}, INFINITY, ~(1u << 3));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->object->Name(), "b4");
  EXPECT_NEAR(masked->distance, 3.5f, 1e-4f);

  // A length of 1.4 stops just short of the face at 1.5.
  EXPECT_FALSE(Physics().Raycast({0, 0}, {1, 0}, 1.4f));
  EXPECT_FALSE(Physics().Raycast({0, 0}, {-1, 0}));

  // The fraction is relative to the maximum length: 1.5 of 5 gives 0.3.
  auto hit5 = Physics().Raycast({0, 0}, {1, 0}, 5.0f);
  ASSERT_TRUE(hit5);
  EXPECT_NEAR(hit5->fraction, 1.5f / 5.0f, 1e-4f);

  auto all = Physics().RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object->Name(), "b2");
  EXPECT_EQ(all[1].object->Name(), "b4");
  EXPECT_EQ(all[2].object->Name(), "b6");
  EXPECT_NEAR(all[2].distance, 5.5f, 1e-4f);
}

TEST_F(LineOfBoxes, RayStartingInsideHitsAtZeroAndZeroDirectionIsAPointQuery) {
  // With the origin inside b2 there is no entry face, so the hit reports the origin itself as its
  // point and the reversed ray direction as its normal.
  auto inside = Physics().Raycast({2.2f, 0.1f}, {1, 0});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->object->Name(), "b2");
  EXPECT_EQ(inside->distance, 0.0f);
  ExpectNear(inside->point, {2.2f, 0.1f});
  ExpectNear(inside->normal, {-1, 0});

  auto picked = Physics().Raycast({4.3f, -0.2f}, {0, 0});
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->object->Name(), "b4");
  EXPECT_FALSE(Physics().Raycast({3, 0}, {0, 0}));  // between boxes

  auto all = Physics().RaycastAll({2.2f, 0}, {1, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].distance, 0.0f);

  // Colliders containing the origin are now ignored. The ray from inside b2 goes on to b4, and a
  // zero-length ray can find nothing, since whatever it could hit contains its origin.
  Physics().queriesStartInColliders = false;
  auto skipped = Physics().Raycast({2.2f, 0}, {1, 0});
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->object->Name(), "b4");
  EXPECT_FALSE(Physics().Raycast({4.3f, 0}, {0, 0}));
}

TEST_F(LineOfBoxes, TriggersAreHitUnlessQueriesSkipThem) {
  // The flag is changed on an existing collider, and the default setting still lets the ray hit
  // it.
  scene.Find("b2")->GetComponent<BoxCollider2D>()->isTrigger = true;
  EXPECT_EQ(Physics().Raycast({0, 0}, {1, 0})->object->Name(), "b2");
  Physics().queriesHitTriggers = false;
  EXPECT_EQ(Physics().Raycast({0, 0}, {1, 0})->object->Name(), "b4");
  EXPECT_EQ(Physics().OverlapPoint({2, 0}), nullptr);
}

TEST(Physics2DQueries, OverlapPointAllIsTopmostFirst) {
  PhysicsScene s;
  // Topmost first: higher sorting order, then nearer (smaller z), then later in the tree.
  auto add = [&](const char* name, int order, float z, bool renderer) {
    BoxCollider2D* box = s.Box(name, {0, 0}, {2, 2});
    box->Object().SetPosition(Vec3{0, 0, z});
    // Boxes without a renderer rank as sorting order 0, so they compete with "far" on depth.
    if (renderer) box->Object().AddComponent<OrderRenderer>()->sortingOrder = order;
  };
  add("plain", 0, 0, false);
  add("far", 0, 5, true);
  // "top" has the largest z and still comes first, while "under" has the smallest and comes last:
  // sorting order outranks depth.
  add("top", 3, 9, true);
  add("near", 0, -1, false);
  add("plainLater", 0, 0, false);
  add("under", -1, -9, true);

  std::vector<std::string> names;
  for (Collider2D* c : s.Physics().OverlapPointAll({0.5f, 0.5f})) names.push_back(c->Object().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"top", "near", "plainLater", "plain", "far", "under"}));
  EXPECT_EQ(s.Physics().OverlapPoint({0.5f, 0.5f})->Object().Name(), "top");
  EXPECT_EQ(s.Physics().Raycast({0.5f, 0.5f}, {0, 0})->object->Name(), "top");
  EXPECT_TRUE(s.Physics().OverlapPointAll({3, 3}).empty());

  std::vector<std::string> ringed;
  // The boxes end at x = 1. This circle reaches back to 0.9 and touches all six; the one at 2.6
  // reaches only 2.1 and misses.
  for (Collider2D* c : s.Physics().OverlapCircleAll({1.4f, 0}, 0.5f)) ringed.push_back(c->Object().Name());
  EXPECT_EQ(ringed.size(), 6u);
  EXPECT_EQ(s.Physics().OverlapCircle({2.6f, 0}, 0.5f), nullptr);
}

TEST(Physics2DQueries, ShapesFollowTransformsScaleAndCompoundBodies) {
  PhysicsScene s;
  BoxCollider2D* box = s.Box("box", {0, 0});
  EXPECT_TRUE(box->OverlapPoint({0.4f, 0}));
  // Scaling x by 3 gives a half width of 1.5, so at x = 10 the box spans 8.5 to 11.5.
  box->Object().SetLocalScale(Vec3{3, 1, 1});
  box->Object().SetPosition(Vec2{10, 0});
  EXPECT_TRUE(box->OverlapPoint({11.4f, 0}));
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  ExpectNear(box->Bounds(), Rect{8.5f, -0.5f, 3, 1});

  // A child collider moves with its parent's body, offset and rotated with it.
  GameObject* parent = s.Object("parent", {0, 0}, 90);
  parent->AddComponent<Rigidbody2D>()->bodyType = Rigidbody2D::BodyType::Kinematic;
  GameObject* child = s.scene.CreateObject("child", parent);
  child->SetLocalPosition(Vec2{2, 0});
  auto* circle = child->AddComponent<CircleCollider2D>();
  // Child position 2 plus offset 1 puts the centre 3 units along the parent's x axis, which the
  // 90° turn points upwards: world (0, 3).
  circle->offset = {1, 0};
  EXPECT_EQ(circle->AttachedRigidbody(), parent->GetComponent<Rigidbody2D>());
  EXPECT_EQ(s.Physics().OverlapPoint({0, 3}), circle);
  parent->SetPosition(Vec2{-5, 0});
  EXPECT_EQ(s.Physics().OverlapPoint({-5, 3}), circle);
  EXPECT_EQ(s.Physics().OverlapPoint({0, 3}), nullptr);

  circle->SetRadius(2);
  // The centre is still (-5, 3), so radius 2 reaches up to y = 5 and covers 4.8.
  EXPECT_EQ(s.Physics().OverlapPoint({-5, 4.8f}), circle);
  child->SetActive(false);
  EXPECT_EQ(s.Physics().OverlapPoint({-5, 3}), nullptr);
}

TEST(Physics2DQueries, PolygonAndEdgeShapes) {
  PhysicsScene s;
  // A concave L: the notch at the top right is outside.
  auto* poly = s.Object("L", {0, 0})->AddComponent<PolygonCollider2D>();
  // The bounds cover the full 2 × 2 square, so the point (1.5, 1.5) lies within them yet outside
  // the shape; a bounds test alone would accept it.
  poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
  EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
  ExpectNear(poly->Bounds(), Rect{0, 0, 2, 2});
  // A ray down through the notch hits the lower arm.
  auto hit = s.Physics().Raycast({1.5f, 3}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
  EXPECT_EQ(s.Physics().RaycastAll({-1, 0.5f}, {1, 0}).size(), 1u);  // one hit for the whole collider

  auto* edge = s.Object("edge", {0, -5})->AddComponent<EdgeCollider2D>();
  edge->points = {{-3, 0}, {0, 1}, {3, 0}};
  // At x = 1.5 the segment from (0, 1) to (3, 0) is at height 0.5, and the object sits at y = -5,
  // so the hit is at -4.5. The ray starts below the L, which therefore cannot be hit.
  auto down = s.Physics().Raycast({1.5f, -1}, {0, -1});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider, edge);
  EXPECT_NEAR(down->point.y, -4.5f, 1e-3f);
  auto up = s.Physics().Raycast({1.5f, -9}, {0, 1});  // edges are two-sided
  ASSERT_TRUE(up);
  EXPECT_EQ(up->collider, edge);
  // The point lies under the peak at y = -4, but an edge is an open line with no interior to
  // contain it.
  EXPECT_FALSE(edge->OverlapPoint({0, -4.5f}));
}
