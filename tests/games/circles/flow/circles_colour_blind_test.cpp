// Colour-blind mode on the circles nodes: a joined node carries a check besides its colour, and
// open and joined nodes take the colour-blind palette; with the mode off no node has the check.
#include <gtest/gtest.h>

#include "games/circles/node_info.h"
#include "games/common/colour_marks.h"
#include "games/common/colour_palettes/colour_palettes.h"
#include "platform/ui/image.h"
#include "support/app_test_scene.h"

namespace zv::circles {
namespace {

TEST(CirclesColourBlind, JoinedNodesCarryACheckOnlyInTheMode) {
  for (bool colourBlind : {false, true}) {
    SCOPED_TRACE(colourBlind ? "colour-blind" : "normal");
    testing::AppTestScene app;
    app.scene.SetAccessibility({.colourBlind = colourBlind});
    Node_Info* node = BuildNode(app.canvas, false, 120);
    node->ShowSolved(true);
    EXPECT_EQ(node->greenDot->FindChild(kColourMarkName) != nullptr, colourBlind);
    if (colourBlind) {
      EXPECT_EQ(node->greenDot->FindChild("Disc")->GetComponent<Image>()->color,
                Color::Hex(colour_palettes::CirclesNodes()[2]));
    }
  }
}

}  // namespace
}  // namespace zv::circles
