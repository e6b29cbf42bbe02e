/*
 * Turns calls such as tap, pop and move into keyframes, kept in one list for each pair of prop
 * path and property. The higher-level calls all come down to To and Set, which append to a list
 * that Track finds or creates. Since keys are only appended, calls on one track have to be made in
 * time order, while different tracks are independent. Build closes the recording by fading the
 * finger out and copying the tracks into a looping clip.
 */
#include "app/screens/how_to_play/storyboard.h"

#include <algorithm>
#include <cmath>

namespace zv::howto {

namespace {

constexpr AnimProperty kX = AnimProperty::AnchoredPositionX;
constexpr AnimProperty kY = AnimProperty::AnchoredPositionY;
constexpr AnimProperty kScale = AnimProperty::ScaleUniform;
constexpr AnimProperty kAlpha = AnimProperty::ColorA;
constexpr float kJump = 0.001f;  // length of a jump segment

float Sample(const std::vector<Keyframe>& keys, float t) {
  AnimationTrack track;
  track.keys = keys;
  return track.Sample(t);
}

}  // namespace

// `initial` counts only when the track is created; an existing track is returned unchanged. That
// lets Pop and Appear ask for a hidden start on every call. The reference stays valid when other
// tracks are added, as map entries don't move.
std::vector<Keyframe>& Storyboard::Track(const std::string& path, AnimProperty property, float initial) {
  Key key{path, property};
  auto it = tracks_.find(key);
  if (it == tracks_.end()) {
    it = tracks_.emplace(key, std::vector<Keyframe>{{0, initial}}).first;
    order_.push_back(key);
  }
  return it->second;
}

std::vector<Keyframe>& Storyboard::Track(const std::string& path, AnimProperty property) {
  auto it = tracks_.find(Key{path, property});
  if (it != tracks_.end()) return it->second;
  return Track(path, property, rest_ ? rest_(path, property) : 0.0f);
}

void Storyboard::To(const std::string& path, AnimProperty property, float t0, float t1, float value, Ease ease) {
  std::vector<Keyframe>& keys = Track(path, property);
  // Key times always increase. If the last key is at 2.0, a segment asked for from 1.6 to 2.5 runs
  // from 2.0 to 2.5; one asked to end by 2.0 still gets 0.001 s.
  t0 = std::max(t0, keys.back().time);
  t1 = std::max(t1, t0 + kJump);
  // A key at t0 holds the old value through the gap; without it the change would start at the
  // previous key. Easing belongs to the key that opens a segment, so it is set after this one is
  // added.
  if (t0 > keys.back().time) keys.push_back({t0, Sample(keys, t0)});
  keys.back().ease = ease;
  keys.back().step = false;
  keys.push_back({t1, value});
  end_ = std::max(end_, t1);
}

void Storyboard::Set(const std::string& path, AnimProperty property, float t, float value) {
  std::vector<Keyframe>& keys = Track(path, property);
  if (keys.size() == 1 && t <= kJump) {
    keys[0].value = value;  // a jump at the very start sets the starting value
    return;
  }
  // The jump ends at t: Set at 2.0 runs from 1.999 to 2.0. If the track already has a key at 2.0,
  // the jump ends at 2.001 instead.
  To(path, property, t - kJump, t, value, Ease::Linear);
}

float Storyboard::ValueAt(const std::string& path, AnimProperty property, float t) const {
  auto it = tracks_.find(Key{path, property});
  if (it != tracks_.end()) return Sample(it->second, t);
  return rest_ ? rest_(path, property) : 0.0f;
}

void Storyboard::MoveTo(const std::string& path, Vec2 to, float t0, float t1, Ease ease) {
  To(path, kX, t0, t1, to.x, ease);
  To(path, kY, t0, t1, to.y, ease);
}

std::vector<float> Storyboard::MoveAlong(const std::string& path, const std::vector<Vec2>& points, float t0,
                                         float t1) {
  std::vector<float> times;
  if (points.empty()) return times;
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i], points[i - 1]);
  Vec2 start{ValueAt(path, kX, t0), ValueAt(path, kY, t0)};
  // A prop that is elsewhere at t0 is first put on the first point, so the path doesn't begin with
  // a slide.
  if (start != points[0]) JumpTo(path, points[0], t0);
  times.push_back(t0);
  float covered = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    covered += Vec2::Distance(points[i], points[i - 1]);
    // Time is shared out by distance: legs of 100 and 300 between 0 and 4 s end at 1 and 4. When
    // all points coincide the total is 0, and t1 is used to avoid dividing by it.
    float t = total > 0 ? t0 + (t1 - t0) * covered / total : t1;
    MoveTo(path, points[i], times.back(), t, Ease::Linear);
    times.push_back(t);
  }
  return times;
}

void Storyboard::JumpTo(const std::string& path, Vec2 to, float t) {
  Set(path, kX, t, to.x);
  Set(path, kY, t, to.y);
}

void Storyboard::Pop(const std::string& path, float t) {
  Track(path, kScale, 0);
  // Resets a prop that has been shown before, so it can pop again. The final scale is always 1,
  // whatever the resting scale.
  Set(path, kScale, t, 0);
  To(path, kScale, t, t + 0.2f, 1.15f, Ease::OutQuad);
  To(path, kScale, t + 0.2f, t + 0.32f, 1, Ease::InOutSine);
}

void Storyboard::Press(const std::string& path, float t) {
  // The squeeze is relative to the current scale: a prop at 0.8 goes to 0.704 and back to 0.8.
  float rest = ValueAt(path, kScale, t);
  To(path, kScale, t, t + 0.08f, rest * 0.88f, Ease::OutQuad);
  To(path, kScale, t + 0.08f, t + 0.26f, rest, Ease::OutBack);
}

void Storyboard::Vanish(const std::string& path, float t, float duration) {
  To(path, kScale, t, t + duration, 0, Ease::InBack);
}

void Storyboard::Appear(const std::string& path, float t, float duration) {
  // The fade ends at the prop's own alpha, so a translucent prop stays translucent. On a track
  // already in use it starts from the value held there, not from 0.
  float alpha = rest_ ? rest_(path, kAlpha) : 1.0f;
  Track(path, kAlpha, 0);
  To(path, kAlpha, t, t + duration, alpha, Ease::OutQuad);
}

void Storyboard::FadeOut(const std::string& path, float t, float duration) {
  To(path, kAlpha, t, t + duration, 0, Ease::InQuad);
}

void Storyboard::TintTo(const std::string& path, Color color, float t0, float t1) {
  To(path, AnimProperty::ColorR, t0, t1, color.r);
  To(path, AnimProperty::ColorG, t0, t1, color.g);
  To(path, AnimProperty::ColorB, t0, t1, color.b);
}

void Storyboard::FillTo(const std::string& path, float amount, float t0, float t1) {
  To(path, AnimProperty::Fill, t0, t1, amount, Ease::Linear);
}

void Storyboard::RotateTo(const std::string& path, float degrees, float t0, float t1, Ease ease) {
  To(path, AnimProperty::RotationZ, t0, t1, degrees, ease);
}

void Storyboard::ScaleTo(const std::string& path, float scale, float t0, float t1, Ease ease) {
  To(path, kScale, t0, t1, scale, ease);
}

void Storyboard::ScaleXTo(const std::string& path, float scale, float t0, float t1, Ease ease) {
  To(path, AnimProperty::ScaleX, t0, t1, scale, ease);
}

void Storyboard::ShowFinger(float t) {
  // The alpha track doubles as the "already shown" flag: only the first tap or drag fades the
  // finger in, and it then stays visible until Build fades it out.
  if (tracks_.count(Key{kFinger, kAlpha})) return;
  Track(kFinger, kAlpha, 0);
  To(kFinger, kAlpha, t - 0.2f, t, 1, Ease::OutQuad);
}

void Storyboard::Tap(Vec2 at, float t) {
  ShowFinger(t - 0.45f);
  MoveTo(kFinger, at, t - 0.4f, t, Ease::OutCubic);
  To(kFinger, kScale, t, t + 0.08f, 0.82f, Ease::OutQuad);
  To(kFinger, kScale, t + 0.08f, t + 0.24f, 1, Ease::OutQuad);
  // Created at 0 so that the ring is invisible before the first tap. Each tap then moves it,
  // shrinks it to 0.3 and shows it within the same millisecond. A ripple lasts 0.45 s, so taps
  // closer than that would push the next one late.
  Track(kRipple, kAlpha, 0);
  JumpTo(kRipple, at, t);
  Set(kRipple, kScale, t, 0.3f);
  To(kRipple, kScale, t, t + 0.45f, 1.5f, Ease::OutCubic);
  Set(kRipple, kAlpha, t, 0.8f);
  To(kRipple, kAlpha, t, t + 0.45f, 0, Ease::OutQuad);
}

std::vector<float> Storyboard::Drag(const std::vector<Vec2>& points, float t0, float t1) {
  if (points.empty()) return {};
  ShowFinger(t0 - 0.45f);
  MoveTo(kFinger, points[0], t0 - 0.4f, t0, Ease::OutCubic);
  To(kFinger, kScale, t0, t0 + 0.1f, 0.85f, Ease::OutQuad);
  // Sliding starts 0.1 s after t0, once the press is done, so the first time returned is t0 + 0.1.
  std::vector<float> times = MoveAlong(kFinger, points, t0 + 0.1f, t1);
  To(kFinger, kScale, t1, t1 + 0.15f, 1, Ease::OutQuad);
  return times;
}

std::shared_ptr<const AnimationClip> Storyboard::Build(const std::string& name, float tail) {
  // Taken before the fade below, which itself moves end_ on. The tail is at least 0.5 s so that
  // the fade, ending 0.4 s after the last key, fits: with end_ 3.0 and tail 0.9 the clip lasts 3.9
  // and the finger is gone at 3.4. As Build adds keys, it belongs after all other calls.
  const float length = end_ + std::max(tail, 0.5f);
  if (tracks_.count(Key{kFinger, kAlpha})) To(kFinger, kAlpha, end_ + 0.1f, end_ + 0.4f, 0, Ease::InQuad);
  ClipBuilder builder(name, length);
  builder.Loop();
  for (const Key& key : order_) builder.Track(key.first, key.second, tracks_.at(key));
  return builder.Build();
}

}  // namespace zv::howto
