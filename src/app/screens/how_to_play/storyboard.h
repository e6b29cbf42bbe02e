// Storyboard: records the keyframes of a how-to-play illustration with a small vocabulary
// (tap, drag, pop, appear, move, tint, fill) and builds one looping AnimationClip from them.
//
// Tracks are addressed by the path of a prop under the animated object and a property. A track
// starts from the prop's resting value (asked from the RestValue callback when the track is first
// used), except that Pop and Appear start hidden (scale or alpha 0), so a prop that pops in later
// is invisible until then. Calls on one track must come in time order; a segment that would start
// before the track's last key starts at that key. Positions are anchored positions in the stage's
// design pixels, times are seconds from the start of the loop. The finger prop ("Finger", with a
// "Ripple" ring) is driven by Tap and Drag. Plain data, main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace zv::howto {

inline constexpr const char* kFinger = "Finger";
inline constexpr const char* kRipple = "Ripple";

class Storyboard {
 public:
  using RestValue = std::function<float(const std::string& path, AnimProperty property)>;

  explicit Storyboard(RestValue rest) : rest_(std::move(rest)) {}

  // --- low level ---
  // Holds the track's value until t0, then eases to `value` at t1.
  void To(const std::string& path, AnimProperty property, float t0, float t1, float value, Ease ease = Ease::InOutSine);
  // The track's value at time 0, instead of the resting value; only before the track is used.
  void Start(const std::string& path, AnimProperty property, float value) { Track(path, property, value); }
  // Jumps to `value` at t.
  void Set(const std::string& path, AnimProperty property, float t, float value);
  // The recorded value at time t (the resting value where nothing is recorded).
  float ValueAt(const std::string& path, AnimProperty property, float t) const;

  // --- props ---
  void MoveTo(const std::string& path, Vec2 to, float t0, float t1, Ease ease = Ease::InOutSine);
  // Moves through `points` at an even speed between t0 and t1; returns the time each point is reached.
  std::vector<float> MoveAlong(const std::string& path, const std::vector<Vec2>& points, float t0, float t1);
  void JumpTo(const std::string& path, Vec2 to, float t);
  // Grows from nothing with a small overshoot (0.3 s); hidden before t when first used.
  void Pop(const std::string& path, float t);
  // A short squeeze and rebound, as a pressed button.
  void Press(const std::string& path, float t);
  void Vanish(const std::string& path, float t, float duration = 0.2f);  // shrinks away
  void Appear(const std::string& path, float t, float duration = 0.25f);  // fades in
  void FadeOut(const std::string& path, float t, float duration = 0.25f);
  void TintTo(const std::string& path, Color color, float t0, float t1);  // red, green, blue
  void FillTo(const std::string& path, float amount, float t0, float t1);
  void RotateTo(const std::string& path, float degrees, float t0, float t1, Ease ease = Ease::InOutSine);
  void ScaleTo(const std::string& path, float scale, float t0, float t1, Ease ease = Ease::InOutSine);
  void ScaleXTo(const std::string& path, float scale, float t0, float t1, Ease ease = Ease::InOutSine);

  // --- the finger ---
  // The finger glides to `at` and presses it at t; a ripple spreads from the point.
  void Tap(Vec2 at, float t);
  // The finger presses at points[0] at t0, slides through the points and lifts at t1; returns the
  // time each point is reached.
  std::vector<float> Drag(const std::vector<Vec2>& points, float t0, float t1);

  // The latest key time recorded.
  float End() const { return end_; }
  // A looping clip of length End() + tail; the finger fades out during the tail.
  std::shared_ptr<const AnimationClip> Build(const std::string& name, float tail = 0.9f);

 private:
  using Key = std::pair<std::string, AnimProperty>;
  std::vector<Keyframe>& Track(const std::string& path, AnimProperty property, float initial);
  std::vector<Keyframe>& Track(const std::string& path, AnimProperty property);
  void ShowFinger(float t);

  RestValue rest_;
  std::map<Key, std::vector<Keyframe>> tracks_;
  std::vector<Key> order_;  // tracks in the order they were first used
  float end_ = 0;
};

}  // namespace zv::howto
