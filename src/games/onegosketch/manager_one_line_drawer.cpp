/*
 * Turns presses and finger movement on the points into a stroke, with `stroke_` deciding what each
 * one does and the visible parts following its answer. After a change, the line is rebuilt from
 * the stroke, the current point is moved and the point states are shown again. SetUp must come
 * first, as it gives the rules their segments. `dragging_` ties the steps together: a press sets
 * it, DrawLine needs it, and a release, a dead end or completion clears it. Two endless sequences
 * run beside this, for the selection pulse and the hint numbers, until the level is completed.
 */
#include "games/onegosketch/manager_one_line_drawer.h"

#include "games/onegosketch/game_manger_onedraw_line.h"
#include "games/onegosketch/one_line_drawing_levels_manager.h"
#include "games/onegosketch/rules/hints.h"
#include "games/onegosketch/sketch_look.h"
#include "platform/anim/tween.h"
#include "platform/input/input.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"

namespace zv {

Ref<Manager_OneLineDrawer> Manager_OneLineDrawer::instance;

namespace {

constexpr float kTouchRadiusSize = sketch_look::kTouchSize;

// Alpha comes out as 1 whatever the two colours hold.
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

void Manager_OneLineDrawer::Awake() { instance = this; }

void Manager_OneLineDrawer::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void Manager_OneLineDrawer::SetUp(const onegosketch::Picture& level) {
  picture = level;
  LineRendererColor = sketch_look::PictureColor(level.color);
  // The pairing flag is read here, so it must be set before SetUp is called.
  stroke_ = onegosketch::StrokeState(level.segments, IsFollowRulesForPairingPoints);
  for (const Ref<Point_OneLine>& p : AllPointsOnLine)
    if (p)
      if (RectTransform* rect = p->Object().Rect()) rect->SetSize({kTouchRadiusSize, kTouchRadiusSize});
}

void Manager_OneLineDrawer::Start() {
  CurrentPointForLineDrawByUser.Reset();
  if (LineMaker* line = m_LineMaker.Get()) line->ResetPositionsAndStopDrawing();
  StartSequence(SelectionPulse());
  StartSequence(HintRefresh());
}

Point_OneLine* Manager_OneLineDrawer::PointAt(int number) const {
  // Points are numbered from 1, so 0 and numbers past the last point give null.
  if (number < 1 || number > static_cast<int>(AllPointsOnLine.size())) return nullptr;
  return AllPointsOnLine[static_cast<std::size_t>(number - 1)].Get();
}

// The counter keeps rising on presses after the last part, so the difference is held at 0.
int Manager_OneLineDrawer::HintsLeft() const { return std::max(0, onegosketch::kHintPartCount - CurrentHintsToShow); }

void Manager_OneLineDrawer::GiveStrokeToLine() {
  LineMaker* line = m_LineMaker.Get();
  if (!line) return;
  // The whole line is rebuilt from the stroke, so drawing a segment and undoing one share this
  // path.
  std::vector<Vec3> positions;
  for (int number : stroke_.Stroke())
    if (Point_OneLine* p = PointAt(number)) positions.push_back(p->Object().LocalPosition());
  line->SetUpLine(std::move(positions));
}

void Manager_OneLineDrawer::ShowPointStates() {
  // The extra entry lets point numbers serve as indexes; entry 0 stays unused.
  std::vector<bool> onStroke(AllPointsOnLine.size() + 1, false);
  for (int number : stroke_.Stroke()) onStroke[static_cast<std::size_t>(number)] = true;
  const std::optional<int> current = stroke_.Current();
  for (std::size_t i = 0; i < AllPointsOnLine.size(); ++i)
    if (Point_OneLine* p = AllPointsOnLine[i].Get())
      p->ShowState(onStroke[i + 1], current && *current == static_cast<int>(i) + 1, sketch_look::kStrokeLine);
}

void Manager_OneLineDrawer::OnSelectNewPointForStart(Point_OneLine& point) {
  if (const OneLineDrawing_LevelsManager* loader = OneLineDrawing_LevelsManager::instance.Get(); loader && loader->Loading())
    return;  // this level is being replaced
  switch (stroke_.Press(point.id)) {
    case onegosketch::PressResult::Ignored:
      return;
    case onegosketch::PressResult::Started:
      CurrentPointForLineDrawByUser = &point;
      point.SetDrawLineByUser(true);
      GiveStrokeToLine();
      dragging_ = true;
      break;
    // The stroke is taken up again at its current point, so the line and the current point stay as
    // they are.
    case onegosketch::PressResult::BandOn:
      point.SetDrawLineByUser(true);
      dragging_ = true;
      break;
    case onegosketch::PressResult::BandOff:
      point.SetDrawLineByUser(false);
      break;
  }
  ShowPointStates();
}

void Manager_OneLineDrawer::SwitchCurrentBandLater(float seconds) {
  // The current point is looked up when the delay ends, not now, because a further move or undo
  // may have changed it. The name lets a release or completion cancel the call.
  Invoke("CurrentBandOn", seconds, [this] {
    if (stroke_.AllDrawn()) return;
    if (Point_OneLine* current = Current()) current->SetDrawLineByUser(true);
  });
}

void Manager_OneLineDrawer::DrawLine(Point_OneLine& point) {
  Point_OneLine* from = Current();
  if (!from || &point == from || stroke_.AllDrawn()) return;
  if (!dragging_) return;  // only a finger drawing the stroke joins points
  const onegosketch::EnterResult result = stroke_.Enter(point.id);
  if (result == onegosketch::EnterResult::Ignored) {
    from->ShowNewPathEnding();
    return;
  }
  if (IHaptics* haptics = GetScene().GetServices().haptics) haptics->Play(HapticKind::Light);
  // The old point's band goes off before the current point moves on; afterwards Current() would no
  // longer reach it.
  from->SetDrawLineByUser(false);
  GiveStrokeToLine();
  CurrentPointForLineDrawByUser = &point;
  ShowPointStates();
  // Completion returns before the delayed band and the dead-end check, which apply only to a
  // stroke still going on.
  if (result == onegosketch::EnterResult::Completed) {
    LevelCompleted();
    return;
  }
  SwitchCurrentBandLater(kBandOnAfterDraw);
  point.ShowNewPathEnding();
  if (result == onegosketch::EnterResult::DeadEnd) ResetLevelInHaltedStated();
}

void Manager_OneLineDrawer::LevelCompleted() {
  dragging_ = false;
  CancelInvoke("CurrentBandOn");
  if (Point_OneLine* current = Current()) current->SetDrawLineByUser(false);
  ShowPointsAnimationsOnLevelComplete();
  if (GameManger_OnedrawLine* menus = GameManger_OnedrawLine::Instance.Get()) menus->LevelComplete();
  if (OneLineDrawing_LevelsManager* loader = OneLineDrawing_LevelsManager::instance.Get()) loader->ShowLevelCompletePanel();
  StopAllSequences();  // the selection pulse and the hint refresh
}

void Manager_OneLineDrawer::ResetLevelInHaltedStated() {
  if (stroke_.CanGoOn()) return;
  RequestFailReload();
}

void Manager_OneLineDrawer::RequestFailReload() {
  dragging_ = false;
  if (OneLineDrawing_LevelsManager* loader = OneLineDrawing_LevelsManager::instance.Get())
    loader->ResetLevelOnMouseUpAndHaltedeState();
}

void Manager_OneLineDrawer::Update() {
  // The finger can lift away from every point, so the release is polled here and not left to the
  // points.
  if (dragging_ && Input::Of(GetScene()).GetPointerUp(0)) Release();
}

void Manager_OneLineDrawer::Release() {
  dragging_ = false;
  CancelInvoke("CurrentBandOn");
  if (Point_OneLine* current = Current()) current->SetDrawLineByUser(false);
  const OneLineDrawing_LevelsManager* loader = OneLineDrawing_LevelsManager::instance.Get();
  if (loader && loader->PointerOverMenuArea()) return;  // the stroke is kept, for undo or a hint
  // A stroke of one point has no segment, so it is cleared at once, before the reload is asked
  // for.
  if (stroke_.Stroke().size() == 1) {
    stroke_.Drop();
    CurrentPointForLineDrawByUser.Reset();
    if (LineMaker* line = m_LineMaker.Get()) line->ResetPositionsAndStopDrawing();
    ShowPointStates();
  }
  RequestFailReload();
}

void Manager_OneLineDrawer::UndoLastMove() {
  if (stroke_.AllDrawn()) return;
  // Held from before the step back, so that the band of the point being left can be turned off.
  Point_OneLine* current = Current();
  switch (stroke_.Undo()) {
    case onegosketch::UndoResult::Nothing:
      return;
    case onegosketch::UndoResult::Stepped:
      if (current) current->SetDrawLineByUser(false);
      GiveStrokeToLine();
      // Stepped leaves at least one point, so Current() has a value: stroke 1, 2, 3 becomes 1, 2
      // and point 2 is current.
      CurrentPointForLineDrawByUser = PointAt(*stroke_.Current());
      SwitchCurrentBandLater(kBandOnAfterUndo);
      break;
    case onegosketch::UndoResult::Cleared:
      CancelInvoke("CurrentBandOn");
      if (current) current->SetDrawLineByUser(false);
      CurrentPointForLineDrawByUser.Reset();
      if (LineMaker* line = m_LineMaker.Get()) line->ResetPositionsAndStopDrawing();
      break;
  }
  ShowPointStates();
}

void Manager_OneLineDrawer::TurnAllLineRenderesState(bool on) {
  if (Point_OneLine* current = Current()) current->SetDrawLineByUser(on);
}

void Manager_OneLineDrawer::ShowHints() {
  // Counted up first, so the first press shows part 1. Presses after the last part start nothing.
  ++CurrentHintsToShow;
  if (CurrentHintsToShow >= 1 && CurrentHintsToShow <= onegosketch::kHintPartCount)
    StartSequence(ShowHintsInstant(CurrentHintsToShow));
}

Sequence Manager_OneLineDrawer::ShowHintsInstant(int part) {
  // While this is set, HintRefresh skips its turns, so it cannot show numbers ahead of this
  // step-by-step reveal.
  IsInFlowForShowingNumbersOnButtonPress = true;
  const onegosketch::HintPart& hint = picture.hints[static_cast<std::size_t>(part - 1)];
  for (int number : hint.points) {
    if (Point_OneLine* p = PointAt(number)) p->ShowNumber(onegosketch::HintLabel(picture, part, number), true);
    co_await Wait(kHintStep);
  }
  IsInFlowForShowingNumbersOnButtonPress = false;
}

Sequence Manager_OneLineDrawer::SelectionPulse() {
  for (;;) {
    co_await Wait(kPulseEvery);
    // Two points mean one drawn segment; a stroke that has only been started does not pulse.
    if (Point_OneLine* current = Current(); current && stroke_.Stroke().size() >= 2) current->ShowSelectedPulse();
  }
}

Sequence Manager_OneLineDrawer::HintRefresh() {
  // Parts count from 1; after the last one the remainder is 0, so the next is part 1 again.
  for (int part = 1;; part = part % onegosketch::kHintPartCount + 1) {
    // The wait stands before the skip below, so the endless loop still yields when no hint is
    // unlocked.
    co_await Wait(kHintStep);
    if (part > CurrentHintsToShow || IsInFlowForShowingNumbersOnButtonPress) continue;
    // Labels are asked for with the number of unlocked parts, not with the part being refreshed.
    for (int number : picture.hints[static_cast<std::size_t>(part - 1)].points)
      if (Point_OneLine* p = PointAt(number)) p->ShowNumber(onegosketch::HintLabel(picture, CurrentHintsToShow, number), false);
  }
}

void Manager_OneLineDrawer::ShowPointsAnimationsOnLevelComplete() {
  for (const Ref<Point_OneLine>& p : AllPointsOnLine)
    if (p) {
      if (RectTransform* rect = p->Object().Rect()) rect->SetSize({kTouchRadiusSize, kTouchRadiusSize});
      p->ShowLevelComplete(LineRendererColor);
    }
  LineMaker* line = m_LineMaker.Get();
  // The picture's segments also start from the stroke's colour, so both change together.
  const Color from = line && line->line ? line->line->GetColor() : sketch_look::kStrokeLine;
  const Color to = LineRendererColor;
  Tween::Value(0, 1, kCompleteColorSeconds, [this, from, to](float t) {
    // The end uses the exact target, including its alpha, which Lerp would replace with 1.
    // Halfway, a channel going from 0.2 to 0.8 is 0.5.
    const Color c = t >= 1 ? to : Lerp(from, to, t);
    for (const Ref<LineRenderer>& segment : _TargetSpriteRenderer)
      if (segment) segment->SetColor(c);
    if (LineMaker* stroke = m_LineMaker.Get())
      if (LineRenderer* l = stroke->line.Get()) l->SetColor(c);
  }, this);
}

}  // namespace zv
