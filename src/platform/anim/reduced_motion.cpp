// Reduced motion: which tweens and clip tracks give way to a settle, and the short fade that
// replaces a tween's move.
#include "platform/anim/reduced_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_clip.h"
#include "platform/anim/tween_record.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"

namespace zv {

namespace {

constexpr float kLongCanvasMove = 96;      // design pixels
constexpr float kLongWorldMoveShare = 0.1f;  // of the main camera's visible height

// The bounce curves stay within 0..1 but reverse direction on the way, so they count too.
bool Overshoots(Ease ease) {
  switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InBounce:
    case Ease::OutBounce: return true;
    default: return false;
  }
}

// The threshold is in the units the object moves in. An orthographicSize of 5 gives 2 * 5 * 0.1 =
// 1 world unit, the same as the fallback without a main camera.
float LongMoveFor(const GameObject& o) {
  if (o.Rect()) return kLongCanvasMove;
  const Camera* camera = Camera::Main(o.GetScene());
  return camera ? 2 * camera->orthographicSize * kLongWorldMoveShare : 1.0f;
}

bool LongMove(const TweenRecord& r, const GameObject& o) {
  const float dx = r.to[0] - r.from[0], dy = r.to[1] - r.from[1];
  // With keepZ the target z is not a real destination, so it must not add distance.
  const float dz = r.keepZ ? 0 : r.to[2] - r.from[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz) >= LongMoveFor(o);
}

// A pop-in grows from less than half its size.
bool PopsIn(const TweenRecord& r) {
  // Absolute values let mirrored scales count by size, and z is left out. Growing from 0.4 to 1 on
  // both axes compares 0.8 with 1 and is a pop-in; from 0.5 it is not.
  const float from = std::fabs(r.from[0]) + std::fabs(r.from[1]), to = std::fabs(r.to[0]) + std::fabs(r.to[1]);
  return from < 0.5f * to;
}

}  // namespace

CalmKind CalmUnderReducedMotion(const TweenRecord& r) {
  const GameObject* o = r.object.Get();
  // Any loop count but 1 opts out, repeated passes as well as endless ones.
  if (!o || r.loops != 1 || !o->GetScene().Accessibility().reducedMotion) return CalmKind::None;
  switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::MoveLocal:
    case TweenKind::MoveBy: return LongMove(r, *o) ? CalmKind::SettleAndFade : CalmKind::None;
    case TweenKind::Scale:
      if (!Overshoots(r.ease)) return CalmKind::None;
      return PopsIn(r) ? CalmKind::SettleAndFade : CalmKind::Settle;
    default: return CalmKind::None;
  }
}

void FadeInCalmed(GameObject& o) {
  // A group still present from an earlier fade also stops a second one here.
  if (!o.Rect() || o.GetComponent<CanvasGroup>()) return;
  auto* group = o.AddComponent<CanvasGroup>();
  // Hidden right away, because the tween first advances on a later frame and the object would
  // otherwise show at full alpha until then.
  group->alpha = 0;
  // The group owns this tween, so destroying either the object or the group ends it. A Value tween
  // is never calmed itself, so the fade cannot trigger another.
  Tween::Value(0, 1, kCalmFadeSeconds, [group = Ref<CanvasGroup>(group)](float a) {
    if (group) group->alpha = a;
  }, group).OnComplete([group = Ref<CanvasGroup>(group)] { Destroy(group.Get()); });
}

bool SettlesUnderReducedMotion(const AnimationTrack& track, const GameObject& o, bool loop) {
  if (loop || track.keys.size() < 2 || !o.GetScene().Accessibility().reducedMotion) return false;
  switch (track.property) {
    case AnimProperty::LocalPositionX:
    case AnimProperty::LocalPositionY:
    case AnimProperty::LocalPositionZ:
    case AnimProperty::AnchoredPositionX:
    case AnimProperty::AnchoredPositionY: break;
    default: return false;
  }
  // Compares extremes rather than first and last key, so keys 0, 120, 0 span 120 although they end
  // where they began. Each axis is judged alone.
  const auto [low, high] = std::minmax_element(track.keys.begin(), track.keys.end(),
                                               [](const Keyframe& a, const Keyframe& b) { return a.value < b.value; });
  return high->value - low->value >= LongMoveFor(o);
}

}  // namespace zv
