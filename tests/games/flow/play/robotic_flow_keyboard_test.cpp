// Vozezod Adoz by keys: Enter starts a path at a dot, the arrows extend it (a refused step keeps
// the focus at the path's end), Enter ends it; the level solved so.
#include "platform/input/keyboard_focus.h"
#include "robotic_flow_fixture.h"

namespace zv::ZuRoboticFlow {
namespace {

const char* kLevel = R"({"levels": [
{"no": 1, "rows": ["A..A", "B..B", "....", "...."], "paths": ["RDRUR", "DDRURDRUU"]}
]})";

class RoboticFlowKeys : public RoboticFlowApp {
 protected:
  void OpenWithKeys() {
    Open(0, kLevel);
    AccessibilityOptions options;
    options.keyboardPlay = true;
    app->scene.SetAccessibility(options);
    Play();
  }
  void Key(NavKey key) {
    Input::Of(app->scene).KeyNav(key);
    app->Frames(1);
  }
  int Focused() const { return KeyboardFocus::Of(app->scene).FocusedPiece(); }
  // One arrow from the focused cell towards the neighbouring `cell`.
  void StepTo(int cell) {
    const int width = Rules().GetLevel().width, from = Focused();
    const int dRow = cell / width - from / width, dColumn = cell % width - from % width;
    Key(dRow > 0 ? NavKey::Down : dRow < 0 ? NavKey::Up : dColumn > 0 ? NavKey::Right : NavKey::Left);
  }
  // Draws `path` by keys, the focus already on its first cell.
  void DrawByKeys(const std::vector<int>& path) {
    Key(NavKey::Enter);
    ASSERT_EQ(Rules().PrevCell(), path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
      StepTo(path[i]);
      ASSERT_EQ(Focused(), path[i]);
    }
    Key(NavKey::Enter);
    EXPECT_EQ(Rules().PrevCell(), kNoCell);
  }
};

TEST_F(RoboticFlowKeys, PathsStartedExtendedAndEndedByKeysSolveTheLevel) {
  OpenWithKeys();
  Key(NavKey::Right);  // the first arrow shows the focus on the first cell (the top-left dot)
  ASSERT_EQ(Focused(), At(0, 0));
  EXPECT_GT(KeyboardFocus::Of(app->scene).RingShape().cornerRadius, 0);  // round like the cells

  // Down from A's dot runs into B's dot: refused, the path stays at its start.
  Key(NavKey::Enter);
  Key(NavKey::Down);
  EXPECT_EQ(Focused(), At(0, 0));
  EXPECT_EQ(Rules().PrevCell(), At(0, 0));
  Key(NavKey::Enter);

  const std::vector<std::vector<int>>& paths = Rules().GetLevel().paths;
  DrawByKeys(paths[0]);
  EXPECT_FALSE(manager->levelCompleted);
  // Back to B's first dot with the focus alone (no path drawn on the way).
  for (int i = 0; i < 3; ++i) Key(NavKey::Left);
  Key(NavKey::Down);
  ASSERT_EQ(Focused(), paths[1].front());
  DrawByKeys(paths[1]);
  EXPECT_TRUE(manager->levelCompleted);
}

}  // namespace
}  // namespace zv::ZuRoboticFlow
