// Wiring checks: a missing required field is reported with its owner and field name, once, and
// under a scene fixture the report fails the running test.
#include "platform/core/wiring.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "support/wiring_guard.h"

namespace zv {
namespace {

using ::testing::ElementsAre;

// A template that fills its controller's field from a child it expects but never built.
GameObject* BuildMiswired(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("Miswired", parent);
  parent->GetScene().CreateObject("Board", root);
  Require(root->FindDeep("ScoreText"), "SomeGame", "ScoreText");
  Require(root->FindDeep("Board"), "SomeGame", "Board");
  return root;
}

TEST(Wiring, AMiswiredTemplateIsReportedWithGameAndFieldWhenItIsBuilt) {
  testing::CapturedWiringFailures failures;
  Scene scene;
  GameObject* built = scene.Instantiate(Template(BuildMiswired), scene.Root());
  ASSERT_NE(built, nullptr) << "the build goes on";
  EXPECT_THAT(failures.messages, ElementsAre("SomeGame: required \"ScoreText\" is missing"));

  int present = 0;
  Ref<GameObject> ref = built;
  EXPECT_EQ(Require(&present, "SomeGame", "present"), &present);
  EXPECT_EQ(Require(ref, "SomeGame", "ref"), built);
  EXPECT_EQ(failures.messages.size(), 1u) << "present objects are not reported";
}

void ReportUnderTheFixture() {
  testing::WiringFailuresFailTheTest guard;
  ReportMissingWiring("SomeGame", "PausePanel");
}

TEST(Wiring, UnderTheTestFixtureAReportFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(ReportUnderTheFixture(), "SomeGame: required \"PausePanel\" is missing");
}

}  // namespace
}  // namespace zv
