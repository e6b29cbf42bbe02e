// Reading and writing the values tweens drive, per kind of target.
#include "platform/anim/tween_record.h"

namespace zv {

namespace {

// Exact at both ends, so a finished tween lands on its end value.
float Mix(float a, float b, float e) { return e == 1 ? b : a + (b - a) * e; }

TweenValue FromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
TweenValue FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }

// `e` is not clamped, so a value outside 0..1 goes past the ends. With keepZ the object's present
// z is written back, leaving depth to other code.
Vec3 MixVec3(const TweenRecord& r, float e, float currentZ) {
  return {Mix(r.from[0], r.to[0], e), Mix(r.from[1], r.to[1], e),
          r.keepZ ? currentZ : Mix(r.from[2], r.to[2], e)};
}

// The component is a Renderer for the renderer kinds only (for Value and Delay it is the owner).
Renderer* TargetRenderer(const TweenRecord& r) {
  bool rendererKind = r.kind == TweenKind::Fade || r.kind == TweenKind::Color || r.kind == TweenKind::Fill;
  return rendererKind ? static_cast<Renderer*>(r.component.Get()) : nullptr;
}

}  // namespace

// Runs when the tween begins, not when it is created, so `from` is where earlier tweens left the
// target. Object and renderer are used unchecked here: the target must be alive.
void ReadTweenStart(TweenRecord& r) {
  GameObject* o = r.object.Get();
  Renderer* rd = TargetRenderer(r);
  switch (r.kind) {
    case TweenKind::Move: r.from = FromVec3(o->Position()); break;
    case TweenKind::MoveLocal: r.from = FromVec3(o->LocalPosition()); break;
    case TweenKind::MoveBy:
      r.from = FromVec3(o->LocalPosition());
      // The end is fixed once from the start: x = 3 with by = 2 gives to = 5. Repeated chain
      // passes therefore replay the same move and do not drift.
      for (int i = 0; i < 3; ++i) r.to[i] = r.from[i] + r.by[i];
      break;
    case TweenKind::Scale: r.from = FromVec3(o->LocalScale()); break;
    case TweenKind::Rotate: r.from[0] = o->LocalRotation(); break;
    case TweenKind::Fade: r.from[0] = rd->GetColor().a; break;
    case TweenKind::Color: r.from = FromColor(rd->GetColor()); break;
    case TweenKind::Fill: r.from[0] = rd->GetFillAmount(); break;
    case TweenKind::FadeTree:
      // The list is taken once; renderers added below the object later are not faded.
      r.fades.clear();
      for (Renderer* each : o->GetComponentsInChildren<Renderer>(true))
        r.fades.push_back({Ref<Renderer>(each), each->GetColor().a});
      break;
    case TweenKind::Value:
    case TweenKind::Timer:
    case TweenKind::Chain: break;
  }
}

void ApplyTweenProgress(TweenRecord& r, float e) {
  GameObject* o = r.object.Get();
  Renderer* rd = TargetRenderer(r);
  switch (r.kind) {
    case TweenKind::Move: o->SetPosition(MixVec3(r, e, o->Position().z)); break;
    case TweenKind::MoveLocal:
    case TweenKind::MoveBy: o->SetLocalPosition(MixVec3(r, e, o->LocalPosition().z)); break;
    case TweenKind::Scale: o->SetLocalScale(MixVec3(r, e, o->LocalScale().z)); break;
    case TweenKind::Rotate: o->SetLocalRotation(Mix(r.from[0], r.to[0], e)); break;
    // Replaces alpha alone and keeps the current RGB, whereas the Color kind writes all four
    // channels.
    case TweenKind::Fade: rd->SetColor(rd->GetColor().WithAlpha(Mix(r.from[0], r.to[0], e))); break;
    case TweenKind::Color:
      rd->SetColor({Mix(r.from[0], r.to[0], e), Mix(r.from[1], r.to[1], e), Mix(r.from[2], r.to[2], e),
                    Mix(r.from[3], r.to[3], e)});
      break;
    case TweenKind::Fill: rd->SetFillAmount(Mix(r.from[0], r.to[0], e)); break;
    case TweenKind::FadeTree:
      // Each renderer fades from its own alpha to the shared end: 1 and 0.4 going to 0 are at 0.5
      // and 0.2 when e = 0.5. Renderers destroyed since the start are skipped.
      for (FadeTarget& f : r.fades)
        if (Renderer* each = f.renderer.Get()) each->SetColor(each->GetColor().WithAlpha(Mix(f.startAlpha, r.to[0], e)));
      break;
    case TweenKind::Value:
      if (r.setter) r.setter(Mix(r.from[0], r.to[0], e));
      break;
    // These write no value; a timer only lets time pass, and a chain's steps apply their own.
    case TweenKind::Timer:
    case TweenKind::Chain: break;
  }
}

}  // namespace zv
