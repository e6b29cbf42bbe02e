/*
 * Compares the text DumpTree prints with exact expected output, taken from the test scene directly
 * or through the dump command. Rects are x, y, width and height in whole canvas pixels from the
 * top-left corner, for UI and world objects alike. World positions go through the main camera, at
 * 192 pixels per unit around the canvas centre (540, 960) with y pointing up.
 */
#include "frontend/script/tree_dump.h"

#include <gtest/gtest.h>

#include <sstream>

#include "script_test_scene.h"

namespace zv {
namespace {

using script_test::TestHost;

std::string Dump(TestHost& host, GameObject* from = nullptr) {
  std::ostringstream out;
  DumpTree(host.scene, from, out);
  return out.str();
}

TEST(TreeDump, ActiveTreeWithTextsAndRects) {
  TestHost host;
  // Ball at (1, 2) has its centre at 540 + 192 = 732 and 960 - 384 = 576; half its 192 px width
  // less gives 636,480. Faded is listed despite its alpha of 0, the inactive SettingsPanel is not,
  // and Label has no rect.
  EXPECT_EQ(Dump(host),
            "Canvas rect=0,0,1080,1920\n"
            "  btnAdd rect=40,40,480,140\n"
            "    Text text=\"Add\" rect=48,48,464,124\n"
            "  Counter text=\"0\" rect=240,210,600,100\n"
            "  Pad rect=340,760,400,400\n"
            "  Faded rect=390,1720,300,100\n"
            "    Text text=\"Hidden\" rect=398,1728,284,84\n"
            "Main Camera\n"
            "Ball rect=636,480,192,192\n"
            "Star rect=60,768,192,384\n"
            "Label text=\"Go\"\n");
}

TEST(TreeDump, SubtreeEscapingAndMovingObjects) {
  TestHost host;
  host.counter->SetText("say \"hi\"\\\nbye");
  // The left edge is 540 + 10.4 - 300 = 250.4 and the top 960 - 699.6 - 50 = 210.4, printed as 250
  // and 210.
  host.counter->Object().Rect()->SetAnchoredPosition({10.4f, 699.6f});
  GameObject* ball = host.scene.Find("Ball");
  ball->SetLocalScale(2);
  EXPECT_EQ(Dump(host, &host.counter->Object()), "Counter text=\"say \\\"hi\\\"\\\\\\nbye\" rect=250,210,600,100\n");
  EXPECT_EQ(Dump(host, ball), "Ball rect=540,384,384,384\n");
  // A camera that moved shifts the world rects; without a camera they have none.
  Camera* camera = Camera::Main(host.scene);
  // The camera now looks straight at the ball, so its 384 px box is centred on (540, 960).
  camera->Object().SetPosition(Vec2{1, 2});
  EXPECT_EQ(Dump(host, ball), "Ball rect=348,768,384,384\n");
  camera->Object().SetActive(false);
  EXPECT_EQ(Dump(host, ball), "Ball\n");
  // Inactive subtrees are left out; an inactive start prints nothing.
  GameObject* panel = FindScriptObject(host.scene, "//SettingsPanel", true);
  EXPECT_EQ(Dump(host, panel), "");
  panel->SetActive(true);
  host.scene.Find("//btnSound")->FindChild("Text")->SetActive(false);
  EXPECT_EQ(Dump(host, panel), "SettingsPanel rect=0,0,1080,1920\n  btnSound rect=300,890,480,140\n");
}

TEST(TreeDump, RotatedUiAndWorldSpaceCanvas) {
  TestHost host;
  host.scene.Find("Canvas/Pad")->SetLocalRotation(45);
  // A 400 px square turned 45°: a box of 400·√2 ≈ 566 around the same centre.
  EXPECT_EQ(Dump(host, host.scene.Find("Canvas/Pad")), "Pad rect=257,677,566,566\n");

  GameObject* sign = CreateCanvas(host.scene, "Sign");
  // In world space the canvas size is in units: 2 × 1 becomes 384 × 192 px, centred on (348,
  // 1152).
  sign->GetComponent<Canvas>()->worldSpace = true;
  sign->Rect()->SetSizeDelta({2, 1});
  sign->SetPosition(Vec2{-1, -1});
  EXPECT_EQ(Dump(host, sign), "Sign rect=156,1056,384,192\n");
}

TEST(ScriptRunner, DumpCommandPrintsTheTreeOrASubtree) {
  TestHost host;
  // The tap comes first, so the dump shows the changed text. A subtree starts without indentation,
  // however deep it lies.
  ASSERT_EQ(host.Run("tap //btnAdd\ndump //Counter\ndump Canvas/btnAdd\n"), 0) << host.err.str();
  EXPECT_EQ(host.out.str(),
            "Counter text=\"1\" rect=240,210,600,100\n"
            "btnAdd rect=40,40,480,140\n"
            "  Text text=\"Add\" rect=48,48,464,124\n");
  std::ostringstream whole;
  DumpTree(host.scene, nullptr, whole);
  // The stream still holds the earlier dumps and must be emptied before the comparison.
  host.out.str("");
  ASSERT_EQ(host.Run("dump\n"), 0);
  EXPECT_EQ(host.out.str(), whole.str());
}

}  // namespace
}  // namespace zv
