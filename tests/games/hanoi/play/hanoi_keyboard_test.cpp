// The Tower of Hanoi board by keys: the arrows walk the towers, Enter picks and drops a disk,
// Backspace takes the move back.
#include "hanoi_board_fixture.h"
#include "platform/input/input.h"
#include "platform/input/keyboard_focus.h"

namespace zv::testing {
namespace {

class HanoiKeysTest : public HanoiBoardTest {
 protected:
  void SetUp() override {
    HanoiBoardTest::SetUp();
    AccessibilityOptions options;
    options.keyboardPlay = true;
    app.scene.SetAccessibility(options);
  }
  void Key(NavKey key) {
    Input::Of(app.scene).KeyNav(key);
    app.Frames(2);
  }
  int Focused() { return KeyboardFocus::Of(app.scene).FocusedPiece(); }
  void WalkTo(int tower) {
    while (Focused() != tower) {
      const int before = Focused();
      Key(tower > before ? NavKey::Right : NavKey::Left);
      ASSERT_NE(Focused(), before) << "stuck on tower " << before;
    }
  }
};

TEST_F(HanoiKeysTest, EnterMovesADiskBetweenTheFocusedTowersAndBackspaceUndoesIt) {
  Generate(3);
  const Pegs start = Position();
  const auto [from, to] = NextOptimalMove();
  Key(NavKey::Right);  // the first arrow shows the focus on the first tower
  EXPECT_EQ(Focused(), 0);
  Key(NavKey::Left);
  EXPECT_EQ(Focused(), 0);  // no wrap at the edge
  WalkTo(from);
  Key(NavKey::Enter);
  EXPECT_TRUE(board->CurrentDisk);
  WalkTo(to);
  Key(NavKey::Enter);
  app.Seconds(kMoveSeconds);
  EXPECT_EQ(MoveCount(), 1);
  Pegs moved = start;
  moved.towers[to].push_back(moved.towers[from].back());
  moved.towers[from].pop_back();
  EXPECT_EQ(Position(), moved);

  Key(NavKey::Backspace);
  app.Seconds(kMoveSeconds);
  EXPECT_EQ(MoveCount(), 0);
  EXPECT_EQ(Position(), start);
}

}  // namespace
}  // namespace zv::testing
