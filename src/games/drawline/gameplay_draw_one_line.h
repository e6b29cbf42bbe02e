// ZudrawLine::Gameplay_DrawOneLine: one Rada Raz Evez level on the screen (one per level object).
// It keeps the level's stroke rules (rules/one_line_stroke.h) and shows them: the figure's
// tracks, the drawn part of each edge as a thick rounded line in FillColor growing from the
// current vertex under the finger, the vertices the stroke has passed. Every frame it reads the
// primary pointer (canvas position turned into board units) while input is accepted and neither
// the how-to-play panel, the pause panel nor the fail image shows: a press starts the stroke at
// the nearest vertex, a hold runs the stroke step, and a release ends the attempt (a fail away
// from where the stroke last reached a vertex, a silent restart at it). A pass tints the figure,
// the vertices and the drawn lines with PassColor and hands over to GameManager_DrawOneLine; a
// dead end or a release in mid-stroke shows FailColor on what was drawn and the manager's fail
// feedback. The level registers itself as the manager's CurrentLevel when it starts, if none is
// set. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "games/drawline/rules/draw_one_line_levels.h"
#include "games/drawline/rules/one_line_stroke.h"
#include "platform/core/object.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/image.h"

namespace zv::ZudrawLine {

class Gameplay_DrawOneLine : public Component {
 public:
  // --- set by the level template ---
  int levelNumber = 0;
  float pixelsPerUnit = 90;  // board units → canvas pixels
  std::vector<Ref<Image>> vertexTints;       // one per vertex: the coloured disc over its base
  std::vector<Ref<LineRenderer>> edgeFills;  // one per edge: its drawn part
  std::vector<Ref<LineRenderer>> tracks;     // one per edge: the figure's line, tinted on a pass
  Ref<GameObject> strokeTip;                 // the disc under the finger while drawing

  void SetLevel(drawline::Graph graph);
  drawline::OneLineStroke* Stroke() { return stroke_.get(); }
  const drawline::OneLineStroke* Stroke() const { return stroke_.get(); }

  // The board reset (also clears `completed`): nothing drawn, no stroke, input accepted.
  void Reset();
  // The pause and how-to-play panels discard the stroke in progress: the board reset, and the
  // release sequence stopped.
  void OnGamePause();
  bool completed() const { return stroke_ && stroke_->completed(); }

  // Board units ↔ this object's local canvas pixels (the board's centre at the origin).
  Vec2 BoardToLocal(drawline::Point p) const;
  drawline::Point CanvasToBoard(Vec2 canvas) const;

  // Colours of the board (the manager's when it exists).
  Color FillColor() const;
  Color PassColor() const;
  Color FailColor() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool InputBlocked() const;
  void OnStep(drawline::StrokeStep step);
  void Pass();
  void Fail();
  Sequence ReleaseSequence(bool failed);
  // ChangeNodeColor: every vertex (or, with the failed rule, the passed ones; the others hidden)
  // and every drawn line take `color`.
  void ChangeNodeColor(Color color, bool failed);
  void Refresh();

  std::unique_ptr<drawline::OneLineStroke> stroke_;
  std::vector<Color> vertexColor_;  // transparent: not shown
  std::vector<Color> edgeColor_;
  Color trackColor_;
  SequenceHandle release_ = 0;
};

}  // namespace zv::ZudrawLine
