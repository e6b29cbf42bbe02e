// Colour-blind mode on the ball sort balls: each group's ball takes the colour-blind palette and
// carries its group's mark, which follows a change of group; with the mode off balls carry none.
#include <gtest/gtest.h>

#include "games/ballsort/ball.h"
#include "games/ballsort/board_looks.h"
#include "games/common/colour_marks.h"
#include "support/app_test_scene.h"

namespace zv {
namespace {

TEST(BallSortColourBlind, BallsCarryTheirGroupsMarkOnlyInTheMode) {
  for (bool colourBlind : {false, true}) {
    SCOPED_TRACE(colourBlind ? "colour-blind" : "normal");
    testing::AppTestScene app;
    app.scene.SetAccessibility({.colourBlind = colourBlind});
    GameObject* parent = app.scene.CreateObject("Board");
    for (int group : {0, 5, 11}) {
      GameObject* object = zuballsort::MakeBallTemplate()(parent);
      auto* ball = object->GetComponent<zuballsort::Ball>();
      ball->SetGroupId(group);
      GameObject* mark = object->FindChild(kColourMarkName);
      ASSERT_EQ(mark != nullptr, colourBlind);
      const Color face = ball->_renderer->visual.color;
      if (!colourBlind) {
        EXPECT_EQ(face, zuballsort::BallColors()[static_cast<std::size_t>(group)]);
        continue;
      }
      EXPECT_EQ(face, ColourBlindColour(group));
      const Visual& glyph = mark->GetComponent<SpriteRenderer>()->visual;
      EXPECT_EQ(glyph.color, ColourMarkInk(group));
      EXPECT_EQ(glyph.polygon, ColourMarkVisual(group, {}).polygon);
      EXPECT_EQ(glyph.shape, ColourMarkVisual(group, {}).shape);
    }
  }
}

TEST(BallSortColourBlind, EveryGroupHasAMarkOfItsOwn) {
  // No two marks share a glyph (flow boards use all sixteen).
  for (int a = 0; a < kColourMarkCount; ++a)
    for (int b = a + 1; b < kColourMarkCount; ++b) {
      const Visual x = ColourMarkVisual(a, {}), y = ColourMarkVisual(b, {});
      EXPECT_FALSE(x.shape == y.shape && x.polygon == y.polygon) << a << " " << b;
    }
}

}  // namespace
}  // namespace zv
