/*
 * Plays looped-by-hand tutorials: Update moves a marker from one child of points to the next, and
 * the subclasses add their effects through three hooks. ResetHand restores the shared state, and
 * index, delayTime and startAnim then drive the run frame by frame. LineFillAnim works apart from
 * this, filling an image from its own elapsed time.
 */
#include "games/drawline/how_to_play_anim_draw_one_line.h"

#include "app/shown.h"
#include <algorithm>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv::ZudrawLine {

namespace {

const Color kWaypointRed{1, 0, 0, 1};

// Must use the same kind of position as MoveTo, or Update would measure its distance in a
// different space from the one it moves in.
Vec2 PositionOf(const GameObject& o) { return o.Rect() ? o.Rect()->AnchoredPosition() : o.LocalPosition().xy(); }

void MoveTo(GameObject& o, Vec2 p) {
  if (o.Rect())
    o.Rect()->SetAnchoredPosition(p);
  else
    o.SetLocalPosition(Vec3(p));
}

}  // namespace

std::vector<GameObject*> HandTutorial::Waypoints() const {
  // Collected afresh on each call, so the list follows changes to the children; it is empty when
  // points is unset.
  std::vector<GameObject*> out;
  if (GameObject* parent = points.Get())
    for (size_t i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->Child(i));
  return out;
}

void HandTutorial::TintWaypoints(Color color) const {
  for (GameObject* p : Waypoints())
    if (auto* image = p->GetComponent<Image>()) image->color = color;
}

void HandTutorial::ResetHand() {
  const std::vector<GameObject*> waypoints = Waypoints();
  if (GameObject* hand = Hand.Get(); hand && !waypoints.empty()) MoveTo(*hand, PositionOf(*waypoints.front()));
  index = 0;
  // Overwrites any delayTime set from outside, so a different wait has to come from kDelay.
  delayTime = kDelay;
  SetShown(WatchAgainPanel, false);
  SetShown(InfoText, true);
}

void HandTutorial::Start() {
  started_ = true;
  ResetHand();
  startAnim = true;
}

void HandTutorial::OnEnable() {
  startAnim = false;
  ResetHand();
  OnBecameActive();
  startAnim = true;
}

void HandTutorial::restartAnim() {
  startAnim = false;
  ResetHand();
  startAnim = true;
}

void HandTutorial::Update() {
  // While stopped, the hand is put back on the first waypoint every frame.
  if (!startAnim) {
    ResetHand();
    return;
  }
  const std::vector<GameObject*> waypoints = Waypoints();
  GameObject* hand = Hand.Get();
  if (!hand || waypoints.empty()) return;
  // Keeps the index valid if waypoints were removed since the last frame.
  index = std::min(index, static_cast<int>(waypoints.size()) - 1);
  GameObject& target = *waypoints[static_cast<std::size_t>(index)];
  const Vec2 to = PositionOf(target);
  // At 600 pixels per second, a frame of 1/60 second moves the hand 10 pixels. At most one
  // waypoint is reached per frame.
  MoveTo(*hand, Vec2::MoveTowards(PositionOf(*hand), to, AnimSpeed * GetScene().DeltaTime()));
  if (Vec2::Distance(PositionOf(*hand), to) > kReach) return;
  target.SetActive(true);
  if (index + 1 < static_cast<int>(waypoints.size())) {
    ++index;
    return;
  }
  // Runs on every frame that the hand rests on the last waypoint, so an override must bear being
  // repeated.
  OnLastWaypoint();
  // Once the panel shows, the countdown stops and OnDelayOver is not called again.
  if (IsShown(WatchAgainPanel)) return;
  delayTime -= GetScene().DeltaTime();
  if (delayTime <= 0) OnDelayOver();
}

void HowToPlayAnim_DrawOneLine::OnBecameActive() { TintWaypoints(kWaypointRed); }

void HowToPlayAnim_DrawOneLine::OnLastWaypoint() { TintWaypoints(kWaypointRed); }

void HowToPlayAnim_DrawOneLine::restartAnim() {
  HandTutorial::restartAnim();
  if (GameObject* parent = lines.Get())
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
      GameObject* line = parent->Child(i);
      // Empties the image here as well, for lines that carry no LineFillAnim.
      if (auto* image = line->GetComponent<Image>()) image->SetFillAmount(0);
      if (auto* fill = line->GetComponent<LineFillAnim>()) fill->Restart();
    }
}

void HowToPlayAnim_WordSearch::OnBecameActive() {
  for (const Ref<GameObject>* bg : {&roombg, &eyesbg, &ballbg}) SetShown(*bg, false);
  for (GameObject* p : Waypoints()) p->SetActive(false);
}

void HowToPlayAnim_WordSearch::OnDelayOver() {
  SetShown(InfoText, false);
  SetShown(WatchAgainPanel, true);
}

void LineFillAnim::Restart() {
  elapsed_ = 0;
  if (auto* image = GetComponent<Image>()) image->SetFillAmount(0);
}

void LineFillAnim::Update() {
  elapsed_ += GetScene().DeltaTime();
  // With a delay of 1 and seconds of 2, the amount is 0.5 at time 2 and 1 at time 3. A duration of
  // 0 or less gives a full image at once, whatever the delay.
  if (auto* image = GetComponent<Image>())
    image->SetFillAmount(seconds > 0 ? (elapsed_ - delay) / seconds : 1);
}

}  // namespace zv::ZudrawLine
