// Colour-blind mode on the flow board: every dot carries its pair's mark and every held cell of a
// path the path's mark (gone again when the path is cut back); with the mode off nothing does.
#include "robotic_flow_fixture.h"

#include "games/common/colour_marks.h"

namespace zv::ZuRoboticFlow {
namespace {

int MarksUnder(GameObject* o) {
  int count = 0;
  for (std::size_t i = 0; i < o->ChildCount(); ++i) {
    GameObject* child = o->Child(i);
    count += child->ActiveSelf() && child->Name() == kColourMarkName;
    count += MarksUnder(child);
  }
  return count;
}

TEST_F(RoboticFlowApp, ColourBlindModeMarksDotsAndPaths) {
  for (bool colourBlind : {false, true}) {
    SCOPED_TRACE(colourBlind ? "colour-blind" : "normal");
    Open();
    app->scene.SetAccessibility({.colourBlind = colourBlind});
    Play();
    const Level& level = Rules().GetLevel();
    GameObject* root = &Board().Object();
    EXPECT_EQ(MarksUnder(root), colourBlind ? 2 * level.ColourCount() : 0);
    const std::vector<int>& path = level.paths[0];
    Drag(path);
    const int held = static_cast<int>(path.size()) - 2;  // the cells between the two dots
    EXPECT_EQ(MarksUnder(root), colourBlind ? 2 * level.ColourCount() + held : 0);
    if (colourBlind) {
      GameObject* dot = Board().cells[static_cast<std::size_t>(path.front())]->Object().Find("MainDot");
      ASSERT_NE(dot, nullptr);
      EXPECT_EQ(dot->GetComponent<SpriteRenderer>()->visual.color, ColourBlindColour(level.cells[static_cast<std::size_t>(path.front())].colour));
      // Pressing the first dot again clears the path and its marks.
      Drag({path.front()});
      EXPECT_EQ(MarksUnder(root), 2 * level.ColourCount());
    }
    app.reset();
  }
}

}  // namespace
}  // namespace zv::ZuRoboticFlow
