/*
 * Passes touches on a board point to its manager and paints the feedback that callers ask for. The
 * point does not know the stroke: ShowState, ShowNumber and the pulse methods are told what to
 * show. Its number comes from the object's name in Awake, so the name has to be set before then.
 * The rubber band is a separate component that redraws itself each frame while its flag is on and
 * the pointer is held.
 */
#include "games/onegosketch/point_one_line.h"

#include <charconv>

#include "games/onegosketch/manager_one_line_drawer.h"
#include "games/onegosketch/sketch_look.h"
#include "platform/anim/tween.h"
#include "platform/input/input.h"

namespace zv {

namespace {

constexpr float kInnerGrowDelay = 0.31f;
constexpr float kInnerGrowSeconds = 0.1f;
constexpr float kInnerGrowBy = 0.2f;

// A ring that grows from the point and fades out.
void Pulse(GameObject* ring, float toScale, float seconds) {
  if (!ring) return;
  auto* image = ring->GetComponent<Image>();
  if (!image) return;
  ring->SetActive(true);
  // An earlier pulse leaves the ring enlarged and fully transparent, so scale and alpha are both
  // set again before the tweens start.
  ring->SetLocalScale(1);
  image->color = image->color.WithAlpha(0.9f);
  Tween::ScaleTo(ring, toScale, seconds).SetEase(Ease::OutQuad);
  // The fade lasts as long as the growth, so the ring is switched off when both have ended.
  Tween::FadeTo(image, 0, seconds).OnComplete([ref = Ref<GameObject>(ring)] {
    if (ref) ref->SetActive(false);
  });
}

}  // namespace

void MouseLineDraw::SetDrawLine(bool on) {
  IsDrawLine = on;
  if (LineRenderer* l = line.Get()) l->SetEnabled(on);
}

void MouseLineDraw::LateUpdate() {
  LineRenderer* l = line.Get();
  if (!l) return;
  const Input& input = Input::Of(GetScene());
  if (IsDrawLine && input.GetPointer(0)) {
    // The band's points are in this object's own space, where the origin is the point itself; the
    // finger's canvas position has to be converted to match.
    const Vec2 local = Object().InverseTransformPoint(input.PointerCanvasPosition());
    l->SetEnabled(true);
    l->SetPositions({Vec3{0, 0, 0}, Vec3{local, 0}});
  } else if (l->PositionCount() != 0) {
    // The count test lets this run once per release. If the finger lifts while IsDrawLine is still
    // set, the renderer stays enabled with no points, ready for the next press.
    l->SetPositionCount(0);
    if (!IsDrawLine) l->SetEnabled(false);
  }
}

void Point_OneLine::Awake() {
  int number = -1;
  const std::string& name = Object().Name();
  // Leading digits are enough: "12" and "12b" both give 12. A name that does not start with a
  // number, such as "Point 3", leaves id at -1.
  if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc()) id = number;
}

void Point_OneLine::Start() {
  if (Text* label = Display_ID.Get()) {
    label->SetText(std::to_string(id));
    if (GameObject* pill = label->Object().Parent()) pill->SetActive(false);
  }
  if (LineRenderer* band = _renderer.Get()) band->startWidth = band->endWidth = sketch_look::kBandWidth;
  Invoke("GrowInner", kInnerGrowDelay, [this] {
    if (Image* inner = Inner.Get()) {
      // The growth is added to the present scale, not multiplied: 1.0 becomes 1.2. The x scale is
      // used for both axes.
      const float s = inner->Object().LocalScale().x + kInnerGrowBy;
      Tween::ScaleTo(&inner->Object(), Vec2{s, s}, kInnerGrowSeconds);
    }
  });
}

void Point_OneLine::SetDrawLineByUser(bool on) {
  if (zv::MouseLineDraw* band = MouseLineDraw.Get()) band->SetDrawLine(on);
}

bool Point_OneLine::DrawsLine() const {
  const zv::MouseLineDraw* band = MouseLineDraw.Get();
  return band && band->IsDrawLine;
}

void Point_OneLine::ShowNumber(const std::string& label, bool marker) {
  Text* text = Display_ID.Get();
  if (!text || !text->Object().Parent()) return;
  GameObject& pill = *text->Object().Parent();
  // An empty label hides the pill but leaves the old text in it.
  if (label.empty()) {
    pill.SetActive(false);
    return;
  }
  text->SetText(label);
  pill.SetActive(true);
  // Without the marker the pill appears at whatever scale it has; with it, it springs from 0.2 to
  // full size, slightly overshooting on the way.
  if (marker) {
    pill.SetLocalScale(0.2f);
    Tween::ScaleTo(&pill, 1.0f, 0.25f).SetEase(Ease::OutBack);
    Pulse(HintsTextDisplayFirstTime.Get(), 2.2f, 0.45f);
  }
}

void Point_OneLine::ShowNewPathEnding() { Pulse(NewPathEnding.Get(), 1.9f, 0.35f); }

void Point_OneLine::ShowSelectedPulse() { Pulse(CurrentPointSelectedDisplay.Get(), 2.4f, 0.7f); }

void Point_OneLine::ShowLevelComplete(Color color) {
  // A pulse still running on one of these does no harm, as its end merely sets the marker inactive
  // again.
  for (const Ref<GameObject>& marker : {CurrentPointSelectedDisplay, NewPathEnding, HintsTextDisplayFirstTime})
    if (marker) marker->SetActive(false);
  if (GameObject* ring = LevelCompleteAnimation.Get()) {
    if (auto* image = ring->GetComponent<Image>()) image->color = color.WithAlpha(0.35f);
    ring->SetActive(true);
    ring->SetLocalScale(0.4f);
    Tween::ScaleTo(ring, 1.0f, 0.3f).SetEase(Ease::OutBack);
  }
  if (Image* inner = Inner.Get()) inner->color = color;
}

void Point_OneLine::ShowState(bool onStroke, bool current, Color strokeColor) {
  // The current point takes the accent colour even when it is on the stroke, so the order of the
  // two tests matters.
  if (Image* inner = Inner.Get()) inner->color = current ? sketch_look::Accent() : onStroke ? strokeColor : sketch_look::kPointFace;
}

bool Point_OneLine::OnPointerDown(PointerEvent&) {
  if (Manager_OneLineDrawer* m = manager.Get()) m->OnSelectNewPointForStart(*this);
  return true;
}

bool Point_OneLine::OnPointerEnter(PointerEvent&) {
  // Each entry is reported without checking whether a stroke is in progress; that decision is left
  // to DrawLine.
  if (Manager_OneLineDrawer* m = manager.Get()) m->DrawLine(*this);
  return false;
}

}  // namespace zv
