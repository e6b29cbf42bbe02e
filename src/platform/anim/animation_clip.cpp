/*
 * Builds keyframed clips and reads values from them. The builder gathers tracks and events in a
 * private clip; Build copies it, clamps the times and sorts, and sampling relies on that order.
 * Calls that restyle keys act on the tracks of the latest track-adding call, so their place in the
 * chain matters.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

namespace zv {

float AnimationTrack::Sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time; with sorted keys the two end checks above ensure that it
  // exists and has a key before it. Where two inner keys share a time, the second becomes a, which
  // makes a jump.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (a.step || Stepped() || b.time <= a.time) return a.value;
  float e = Evaluate(a.ease, (time - a.time) / (b.time - a.time));
  // Between values 1 and 1.2 an e of 0.5 gives 1.1; an e outside 0..1 would overshoot the keys.
  return a.value + (b.value - a.value) * e;
}

ClipBuilder::ClipBuilder(std::string name, float length) {
  clip_.name = std::move(name);
  // A negative length becomes 0, which also keeps the 0..length range in Build valid for
  // std::clamp.
  clip_.length = std::max(0.0f, length);
}

ClipBuilder& ClipBuilder::Loop(bool loop) {
  clip_.loop = loop;
  return *this;
}

ClipBuilder& ClipBuilder::Track(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
  lastTracksBegin_ = clip_.tracks.size();
  clip_.tracks.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

ClipBuilder& ClipBuilder::PositionX(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::LocalPositionX, std::move(k)); }
ClipBuilder& ClipBuilder::PositionY(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::LocalPositionY, std::move(k)); }
ClipBuilder& ClipBuilder::AnchoredX(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::AnchoredPositionX, std::move(k)); }
ClipBuilder& ClipBuilder::AnchoredY(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::AnchoredPositionY, std::move(k)); }
ClipBuilder& ClipBuilder::Scale(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::ScaleUniform, std::move(k)); }
ClipBuilder& ClipBuilder::ScaleX(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::ScaleX, std::move(k)); }
ClipBuilder& ClipBuilder::ScaleY(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::ScaleY, std::move(k)); }
ClipBuilder& ClipBuilder::Rotation(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::RotationZ, std::move(k)); }
ClipBuilder& ClipBuilder::Alpha(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::ColorA, std::move(k)); }
ClipBuilder& ClipBuilder::Fill(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::Fill, std::move(k)); }
ClipBuilder& ClipBuilder::Active(std::string p, std::vector<Keyframe> k) { return Track(std::move(p), AnimProperty::Active, std::move(k)); }

ClipBuilder& ClipBuilder::Tint(std::string path, const std::vector<ColorKey>& keys) {
  const AnimProperty channels[4] = {AnimProperty::ColorR, AnimProperty::ColorG, AnimProperty::ColorB, AnimProperty::ColorA};
  // Each Track call below moves lastTracksBegin_ to its own channel, so the start is saved and put
  // back. On an empty builder Tint adds tracks 0..3 and the last Track leaves 3, which would let
  // Eased or Stepped reach alpha alone.
  size_t begin = clip_.tracks.size();
  for (int ch = 0; ch < 4; ++ch) {
    std::vector<Keyframe> k;
    k.reserve(keys.size());
    for (const ColorKey& c : keys) {
      const float v[4] = {c.color.r, c.color.g, c.color.b, c.color.a};
      k.push_back({c.time, v[ch], c.ease});
    }
    Track(path, channels[ch], std::move(k));
  }
  lastTracksBegin_ = begin;
  return *this;
}

// Overwrites the eases given in the keys themselves. Loop and Event leave lastTracksBegin_ alone,
// so they may stand between a track and this call.
ClipBuilder& ClipBuilder::Eased(Ease ease) {
  for (size_t i = lastTracksBegin_; i < clip_.tracks.size(); ++i)
    for (Keyframe& k : clip_.tracks[i].keys) k.ease = ease;
  return *this;
}

ClipBuilder& ClipBuilder::Stepped() {
  for (size_t i = lastTracksBegin_; i < clip_.tracks.size(); ++i)
    for (Keyframe& k : clip_.tracks[i].keys) k.step = true;
  return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string name) {
  clip_.events.push_back({time, std::move(name)});
  return *this;
}

// Works on a copy, so the builder can go on and build again without touching a clip already handed
// out.
std::shared_ptr<const AnimationClip> ClipBuilder::Build() const {
  auto clip = std::make_shared<AnimationClip>(clip_);
  const float length = clip->length;
  for (AnimationTrack& t : clip->tracks) {
    for (Keyframe& k : t.keys) k.time = std::clamp(k.time, 0.0f, length);
    // Stable, so keys that share a time keep the order they were written in. With length 0.5, keys
    // written at 0.7 and then 0.6 are both clamped to 0.5, and the second gives the end value.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  }
  for (AnimationEvent& e : clip->events) e.time = std::clamp(e.time, 0.0f, length);
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return clip;
}

}  // namespace zv
