// The whole app with Ver Ev Iradaz open on its shipped levels. Level 1 is the letter N: point 1
// bottom left, 2 top left, 3 bottom right, 4 top right, segments 1-2, 2-3 and 3-4. Helpers start
// a level, drag the finger from point to point and read the live board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/onegosketch/game_manger_onedraw_line.h"
#include "games/onegosketch/manager_one_line_drawer.h"
#include "games/onegosketch/one_line_drawing_levels_manager.h"
#include "support/full_app.h"

namespace zv::testing {

class SketchFlow : public ::testing::Test {
 protected:
  void SetUp() override;
  // Builds the app with levels 1 .. `completed` completed (so `completed` + 1 is the newest) and
  // opens Ver Ev Iradaz.
  void Open(int completed);

  // Play from the level menu; waits until the level has been built.
  void Play();
  // Presses on the first point and moves over the others in turn, one move a frame and a few
  // frames on each point; the finger stays down.
  void Drag(const std::vector<int>& points);
  void Release();
  // Draws the live level along the trail its hints number, and lifts the finger.
  void DrawWholePicture();
  // Lets the fail reload (or any load) run to its end.
  void WaitForLoad();

  Manager_OneLineDrawer* Board() const;
  OneLineDrawing_LevelsManager& Loader() const { return *OneLineDrawing_LevelsManager::instance; }
  GameManger_OnedrawLine& Menus() const { return *GameManger_OnedrawLine::Instance; }
  Vec2 ScreenOf(int point) const;
  bool Shown(const std::string& path) const;
  int LevelsOnBoard() const;

  std::unique_ptr<FullApp> app;
};

}  // namespace zv::testing
