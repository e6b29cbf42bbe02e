/*
 * Turns pointer input into a stroke over a graph of vertices and edges, and paints the result.
 * Update feeds presses, holds and releases to stroke_, and the outcome leads to Pass, Fail or a
 * plain Reset. These write only to the cached colours, which Refresh then copies to the images and
 * line renderers. SetLevel must come before Start, because without a stroke Reset, Refresh and
 * Update return without doing anything.
 */
#include "games/drawline/gameplay_draw_one_line.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "games/drawline/draw_one_line_look.h"
#include "games/drawline/game_manager_draw_one_line.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"

namespace zv::ZudrawLine {

namespace {

constexpr float kReleaseTolerancePixels = 10;
// Shorter than the manager's half second of fail feedback, so the board is cleared while the fail
// image still blocks input.
constexpr float kFailedReleaseWait = 0.25f;

GameManager_DrawOneLine* Manager() { return GameManager_DrawOneLine::Instance.Get(); }

// Sum of squared component differences below 1e-10.
bool SameColor(Color x, Color y) {
  // One channel may differ by just under 0.00001. A single 8-bit step, 1/255, squares to about
  // 0.000015 and already counts as another colour.
  const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void Gameplay_DrawOneLine::SetLevel(drawline::Graph graph) {
  stroke_ = std::make_unique<drawline::OneLineStroke>(std::move(graph));
  // The colour lists run parallel to the graph's vertices and edges and are indexed without
  // checks, so they must be sized again whenever the graph changes.
  vertexColor_.assign(static_cast<std::size_t>(stroke_->VertexCount()), Color::Clear());
  edgeColor_.assign(static_cast<std::size_t>(stroke_->EdgeCount()), Color::Clear());
  trackColor_ = look::kTrack;
}

Color Gameplay_DrawOneLine::FillColor() const {
  const GameManager_DrawOneLine* m = Manager();
  return m ? m->FillColor : look::FillColor();
}

Color Gameplay_DrawOneLine::PassColor() const {
  const GameManager_DrawOneLine* m = Manager();
  return m ? m->PassColor : look::kPass;
}

Color Gameplay_DrawOneLine::FailColor() const {
  const GameManager_DrawOneLine* m = Manager();
  return m ? m->FailColor : look::kFail;
}

Vec2 Gameplay_DrawOneLine::BoardToLocal(drawline::Point p) const {
  // The board's middle maps to (0, 0); at 90 pixels per unit, a point one unit to its right maps
  // to (90, 0). CanvasToBoard undoes exactly this, so the two must change together, and
  // pixelsPerUnit must not be 0.
  return {(p.x - drawline::kBoardSize * 0.5f) * pixelsPerUnit, (p.y - drawline::kBoardSize * 0.5f) * pixelsPerUnit};
}

drawline::Point Gameplay_DrawOneLine::CanvasToBoard(Vec2 canvas) const {
  const Vec2 local = Object().InverseTransformPoint(canvas);
  return {local.x / pixelsPerUnit + drawline::kBoardSize * 0.5f, local.y / pixelsPerUnit + drawline::kBoardSize * 0.5f};
}

void Gameplay_DrawOneLine::Start() {
  if (GameManager_DrawOneLine* m = Manager()) m->RegisterLevel(*this);
  Reset();
}

void Gameplay_DrawOneLine::OnDestroy() {
  // The manager may already point to the next level when this one is destroyed, and that reference
  // must survive.
  if (GameManager_DrawOneLine* m = Manager(); m && m->CurrentLevel.Get() == this) m->CurrentLevel.Reset();
}

void Gameplay_DrawOneLine::Reset() {
  if (!stroke_) return;
  // A failed release still waiting in ReleaseSequence would otherwise reset the board again later
  // and wipe a stroke drawn since.
  if (release_) StopSequence(release_);
  release_ = 0;
  stroke_->Reset();
  std::fill(vertexColor_.begin(), vertexColor_.end(), Color::Clear());
  std::fill(edgeColor_.begin(), edgeColor_.end(), Color::Clear());
  trackColor_ = look::kTrack;
  Refresh();
}

void Gameplay_DrawOneLine::OnGamePause() {
  if (completed()) return;  // a passed level keeps its pass colours
  Reset();
}

bool Gameplay_DrawOneLine::InputBlocked() const {
  const GameManager_DrawOneLine* m = Manager();
  return m && (IsShown(m->HowToPlayPanel) || IsShown(m->PausePanel) || IsShown(m->FailImage));
}

void Gameplay_DrawOneLine::Update() {
  const GameManager_DrawOneLine* m = Manager();
  if (!stroke_ || (m && m->levelCompleted)) return;
  const Input& input = Input::Of(GetScene());
  const drawline::Point at = CanvasToBoard(input.PointerCanvasPosition());
  if (stroke_->gameplay() && !InputBlocked()) {
    if (input.GetPointerDown()) {
      stroke_->Press(at);
      Refresh();
    }
    if (input.GetPointer() && stroke_->startNode()) {
      const drawline::StrokeStep step = stroke_->Hold(at);
      // The start node is read again because Hold may have moved it to another vertex. Its colour
      // is set only once the stroke has selected it.
      if (const std::optional<int> node = stroke_->startNode(); node && stroke_->Selected(*node))
        vertexColor_[static_cast<std::size_t>(*node)] = FillColor();
      // Colours each edge once, when its first dot fills; edges that already have a colour keep
      // it.
      for (int e = 0; e < stroke_->EdgeCount(); ++e)
        if (stroke_->FilledDots(e) > 0 && edgeColor_[static_cast<std::size_t>(e)].a == 0)
          edgeColor_[static_cast<std::size_t>(e)] = FillColor();
      // Must follow the colouring above. Pass and Fail recolour only edges that hold the fill
      // colour, so an edge first filled in this step would otherwise miss the pass or fail colour.
      OnStep(step);
      Refresh();
    }
  }
  // Read outside the input check, so lifting the finger after a panel has opened still reaches the
  // stroke. A non-zero release_ means an earlier release is still being played out, and a second
  // one is ignored. The tolerance is turned into board units: 10 pixels at 90 per unit is about
  // 0.11.
  if (input.GetPointerUp() && !release_) {
    const drawline::StrokeRelease release =
        stroke_->Release(at, kReleaseTolerancePixels / pixelsPerUnit);
    if (release != drawline::StrokeRelease::Ignored)
      release_ = StartSequence(ReleaseSequence(release == drawline::StrokeRelease::Fail));
  }
}

void Gameplay_DrawOneLine::OnStep(drawline::StrokeStep step) {
  if (step == drawline::StrokeStep::Passed) Pass();
  if (step == drawline::StrokeStep::DeadEnd) Fail();
}

void Gameplay_DrawOneLine::Pass() {
  // All vertices take the pass colour, whatever they held before, but only edges in the fill
  // colour do.
  ChangeNodeColor(PassColor(), false);
  trackColor_ = PassColor();  // the level itself takes the pass colour
  Refresh();
  if (GameManager_DrawOneLine* m = Manager()) {
    SetShown(m->LevelCompletePanel, true);
    if (GameHost* host = Host()) {
      const std::string open = host->OpenGameName();
      host->LogEvent(ProgressionStatus::Complete, (open.empty() ? Object().Name() : open) + "_Completed");
    }
    m->LevelComplete();
  }
}

void Gameplay_DrawOneLine::Fail() {
  ChangeNodeColor(FailColor(), true);
  Refresh();
  // Stops the stroke from running on under the fail colours; the following Reset accepts input
  // again.
  stroke_->StopInput();
  if (GameManager_DrawOneLine* m = Manager()) m->ShowFail();
}

// A failed release shows the fail colours for a quarter of a second before the board clears; a
// release at the last vertex reached clears it without a wait.
Sequence Gameplay_DrawOneLine::ReleaseSequence(bool failed) {
  if (failed) {
    Fail();
    co_await Wait(kFailedReleaseWait);
  }
  // Cleared first so that Reset does not try to stop the very sequence it is called from.
  release_ = 0;
  Reset();
}

void Gameplay_DrawOneLine::ChangeNodeColor(Color color, bool failed) {
  const Color fill = FillColor();
  for (int v = 0; v < stroke_->VertexCount(); ++v) {
    Color& c = vertexColor_[static_cast<std::size_t>(v)];
    if (!failed) {
      c = color;
    } else if (stroke_->Selected(v) && SameColor(c, fill)) {
      c = color;
    } else if (!stroke_->Selected(v)) {
      c = Color::Clear();
    }
  }
  for (Color& c : edgeColor_)
    if (SameColor(c, fill)) c = color;
}

void Gameplay_DrawOneLine::Refresh() {
  if (!stroke_) return;
  const drawline::Graph& g = stroke_->graph();
  // Stops at the shorter of the two lists, so a template with fewer discs than vertices leaves the
  // rest undrawn.
  for (int v = 0; v < stroke_->VertexCount() && v < static_cast<int>(vertexTints.size()); ++v) {
    Image* tint = vertexTints[static_cast<std::size_t>(v)].Get();
    if (!tint) continue;
    const Color c = vertexColor_[static_cast<std::size_t>(v)];
    tint->Object().SetActive(c.a > 0);
    tint->color = c;
  }
  for (int e = 0; e < stroke_->EdgeCount() && e < static_cast<int>(edgeFills.size()); ++e) {
    // Tracks are tinted inside the edgeFills loop, so a track needs an entry at its index in
    // edgeFills, though that entry may be null.
    if (LineRenderer* track = e < static_cast<int>(tracks.size()) ? tracks[static_cast<std::size_t>(e)].Get() : nullptr)
      track->SetColor(trackColor_);
    LineRenderer* fill = edgeFills[static_cast<std::size_t>(e)].Get();
    if (!fill) continue;
    const float fraction = stroke_->FilledFraction(e);
    const Color c = edgeColor_[static_cast<std::size_t>(e)];
    const bool shown = fraction > 0 && c.a > 0;
    fill->Object().SetActive(shown);
    if (!shown) continue;
    const auto& edge = g.edges[static_cast<std::size_t>(e)];
    // An edge can be drawn from either end, so the line grows from the origin, not always from
    // edge.a. For an edge 2–5 with origin 5, a is point 5 and b is point 2; at fraction 0.25, from
    // (0, 0) towards (4, 0), the tip lies at (1, 0).
    const int from = stroke_->FillOrigin(e);
    const drawline::Point a = g.points[static_cast<std::size_t>(from)];
    const drawline::Point b = g.points[static_cast<std::size_t>(edge.a == from ? edge.b : edge.a)];
    const drawline::Point tip{a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction};
    fill->SetPositions({Vec3(BoardToLocal(a)), Vec3(BoardToLocal(tip))});
    fill->SetColor(c);
  }
  if (GameObject* tip = strokeTip.Get()) {
    const std::optional<int> edge = stroke_->drawingEdge();
    // The tip shows only on a partly drawn edge: it disappears when the edge is complete, before
    // the first dot fills and once input has stopped.
    const bool drawing = stroke_->gameplay() && edge && !stroke_->EdgeCompleted(*edge) && stroke_->FilledDots(*edge) > 0;
    tip->SetActive(drawing);
    if (drawing) {
      const auto& e = g.edges[static_cast<std::size_t>(*edge)];
      const int from = stroke_->FillOrigin(*edge);
      const drawline::Point a = g.points[static_cast<std::size_t>(from)];
      const drawline::Point b = g.points[static_cast<std::size_t>(e.a == from ? e.b : e.a)];
      const float t = stroke_->FilledFraction(*edge);
      tip->Rect()->SetAnchoredPosition(BoardToLocal({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
    }
  }
}

}  // namespace zv::ZudrawLine
