/*
 * Drives the whole app the way a player does: it writes saved progress, opens the game from the
 * hub and turns point numbers into pointer events at screen positions. Open has to come first,
 * because the board and the loader are reached through an instance that exists while the game is
 * open. Play then builds a level, and Drag and Release act on whichever board is live at that
 * moment.
 */
#include "sketch_flow_fixture.h"

#include "games/onegosketch/rules/hints.h"
#include "platform/input/input.h"
#include "platform/services/settings_store.h"
#include "platform/input/script_pointer.h"

namespace zv::testing {

void SketchFlow::SetUp() { Open(0); }

void SketchFlow::Open(int completed) {
  // Destroys the old app first; otherwise make_unique would build the second one while the first
  // was still alive.
  app.reset();
  app = std::make_unique<FullApp>([completed](ISettingsStore& settings) {
    for (int level = 1; level <= completed; ++level) {
      settings.SetString("ODLevel_" + std::to_string(level), "Unlocked");
      settings.SetString("ODLevel_Completed" + std::to_string(level), "Yes");
    }
    // With `completed` 5, level 6 becomes unlocked and current. With 0 nothing is written, as for
    // a new player.
    if (completed > 0) {
      settings.SetString("ODLevel_" + std::to_string(completed + 1), "Unlocked");
      settings.SetInt("ODCurrentLevel", completed + 1);
    }
  });
  app->Hub().SelectGameFromResource("Ver Ev Iradaz");
  app->Frames(3);
  ASSERT_TRUE(GameManger_OnedrawLine::Instance);
  ASSERT_TRUE(OneLineDrawing_LevelsManager::instance);
}

void SketchFlow::Play() {
  ASSERT_TRUE(app->Tap("//PlayButton"));
  WaitForLoad();
  ASSERT_NE(Board(), nullptr);
}

void SketchFlow::WaitForLoad() { app->Seconds(1.0f); }

Manager_OneLineDrawer* SketchFlow::Board() const { return Loader().Board(); }

Vec2 SketchFlow::ScreenOf(int point) const {
  Point_OneLine* p = Board() ? Board()->PointAt(point) : nullptr;
  EXPECT_NE(p, nullptr) << "point " << point;
  return p ? ScreenPointOf(app->scene, p->ObjectPtr()).value_or(Vec2{}) : Vec2{};
}

void SketchFlow::Drag(const std::vector<int>& points) {
  Input& input = Input::Of(app->scene);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 at = ScreenOf(points[i]);
    if (i == 0) {
      input.PointerDown(0, at);
    } else {
      const Vec2 from = ScreenOf(points[i - 1]);
      // Stopping halfway for a frame lets the board see the finger travel along the segment
      // instead of jumping.
      input.PointerMove(0, (from + at) * 0.5f);
      app->Frames(1);
      input.PointerMove(0, at);
    }
    app->Frames(4);
  }
}

void SketchFlow::Release() {
  Input& input = Input::Of(app->scene);
  // Lifts the finger where it already is, so a test decides beforehand what lies under it.
  input.PointerUp(0, input.PointerPosition());
  app->Frames(1);
}

void SketchFlow::DrawWholePicture() {
  ASSERT_NE(Board(), nullptr);
  Drag(onegosketch::TrailOfHints(Board()->picture.hints));
  Release();
}

bool SketchFlow::Shown(const std::string& path) const {
  GameObject* o = app->Find(path);
  return o && o->ActiveInHierarchy();
}

int SketchFlow::LevelsOnBoard() const {
  int count = 0;
  // A level marked for destruction can still be listed among the children, so it is left out of
  // the count.
  for (GameObject* child : Loader().BoardHolder->Children())
    if (!child->IsPendingDestroy()) ++count;
  return count;
}

}  // namespace zv::testing
