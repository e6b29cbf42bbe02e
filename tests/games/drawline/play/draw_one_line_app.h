// Rada Raz Evez opened from the hub of the whole app, with helpers that draw with the pointer on
// the level's board (points in board units).
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/game_descriptor.h"
#include "games/drawline/game_manager_draw_one_line.h"
#include "platform/input/input.h"
#include "platform/services/fakes.h"
#include "support/full_app.h"

namespace zv::ZudrawLine {

class DrawOneLineApp : public ::testing::Test {
 protected:
  void Open() {
    app = std::make_unique<testing::FullApp>();
    const GameDescriptor* game = FindGameByKey("DrawOneLine");
    ASSERT_NE(game, nullptr);
    app->Hub().OpenGame(*game);
    app->Frames(3);
    if (GameObject* rate = app->Hub().RatePanel.Get()) rate->SetActive(false);
    menus = GameManager_DrawOneLine::Instance.Get();
    ASSERT_NE(menus, nullptr);
  }
  // Play on the level menu, then the frames for the level to start.
  void Play() {
    ASSERT_TRUE(app->Tap("//PlayButton"));
    app->Frames(2);
    ASSERT_NE(Level(), nullptr);
  }
  Gameplay_DrawOneLine* Level() const { return menus->CurrentLevel.Get(); }
  drawline::OneLineStroke& Stroke() const { return *Level()->Stroke(); }
  bool Shown(const Ref<GameObject>& o) const { return o && o->ActiveInHierarchy(); }
  bool Logged(ProgressionStatus status, const std::string& text) const {
    for (const AnalyticsEntry& e : app->Fakes().analytics->entries)
      if (e.kind == AnalyticsKind::Progression && e.status == status && e.text == text) return true;
    return false;
  }
  int Logs(ProgressionStatus status) const {
    int n = 0;
    for (const AnalyticsEntry& e : app->Fakes().analytics->entries) n += e.kind == AnalyticsKind::Progression && e.status == status;
    return n;
  }

  Vec2 Screen(drawline::Point p) const {
    return app->scene.GetViewport().CanvasToScreen(Level()->Object().TransformPoint(Level()->BoardToLocal(p)));
  }
  drawline::Point Vertex(int v) const { return Stroke().graph().points[static_cast<std::size_t>(v)]; }
  void Press(drawline::Point p) {
    Input::Of(app->scene).PointerDown(0, Screen(p));
    app->Frames(1);
  }
  // Moves the held pointer in small steps from `from` to `to`, a frame each.
  void Drag(drawline::Point from, drawline::Point to, int steps = 30) {
    for (int k = 1; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      Input::Of(app->scene).PointerMove(0, Screen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
      app->Frames(1);
    }
  }
  void Release(drawline::Point p) {
    Input::Of(app->scene).PointerUp(0, Screen(p));
    app->Frames(1);
  }
  // Presses at the trail's first vertex and drags through the others, without releasing.
  void Trace(const std::vector<int>& vertices) {
    Press(Vertex(vertices.front()));
    for (std::size_t i = 1; i < vertices.size(); ++i) Drag(Vertex(vertices[i - 1]), Vertex(vertices[i]));
  }

  std::unique_ptr<testing::FullApp> app;
  GameManager_DrawOneLine* menus = nullptr;
};

}  // namespace zv::ZudrawLine
