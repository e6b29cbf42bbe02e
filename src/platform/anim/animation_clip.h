// Keyframed animation clips: immutable data shared between animators (std::shared_ptr<const
// AnimationClip>), authored in code with ClipBuilder:
//
//   auto pulse = ClipBuilder("Pulse", 0.5f).Loop()
//       .Scale("", {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}}).Eased(Ease::InOutSine)
//       .Alpha("Icon", {{0, 1}, {0.5f, 0.4f}})
//       .Active("Glow", {{0, 1}, {0.4f, 0}})
//       .Event(0.5f, "Done")
//       .Build();
//
// A track drives one property of the object at `path`, relative to the animator's object ("" is
// the object itself, "Child/Grandchild" a descendant). Colour channels and fill act on the first
// Renderer of that object. Times are seconds from the start of the clip, values are in the
// property's own units (position in local units, rotation in degrees, colour channels 0..1).
// Between two keys the value follows the first key's ease, or holds when that key is a step;
// before the first key and after the last the end values hold. Active tracks always step
// (value >= 0.5 is active). Events are (time, name) pairs kept sorted by time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/core/math.h"

namespace zv {

enum class AnimProperty : uint8_t {
  LocalPositionX, LocalPositionY, LocalPositionZ,
  AnchoredPositionX, AnchoredPositionY,  // the rect's anchored position; local position otherwise
  ScaleX, ScaleY, ScaleZ, ScaleUniform,
  RotationZ,
  ColorR, ColorG, ColorB, ColorA,
  Fill,
  Active,
};

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;  // curve of the segment from this key to the next
  bool step = false;         // hold this value until the next key
};

struct AnimationTrack {
  std::string path;
  AnimProperty property = AnimProperty::LocalPositionX;
  std::vector<Keyframe> keys;  // sorted by time

  bool Stepped() const { return property == AnimProperty::Active; }
  float Sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time, within 0..length
};

struct ColorKey {
  float time = 0;
  Color color;
  Ease ease = Ease::Linear;
};

class ClipBuilder {
 public:
  ClipBuilder(std::string name, float length);

  ClipBuilder& Loop(bool loop = true);
  ClipBuilder& Track(std::string path, AnimProperty property, std::vector<Keyframe> keys);
  ClipBuilder& PositionX(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& PositionY(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& AnchoredX(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& AnchoredY(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& Scale(std::string path, std::vector<Keyframe> keys);  // uniform
  ClipBuilder& ScaleX(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& ScaleY(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& Rotation(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& Alpha(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& Fill(std::string path, std::vector<Keyframe> keys);
  ClipBuilder& Active(std::string path, std::vector<Keyframe> keys);
  // Four tracks, one per channel.
  ClipBuilder& Tint(std::string path, const std::vector<ColorKey>& keys);
  // Every segment of the tracks added by the previous call eases with `ease` / holds.
  ClipBuilder& Eased(Ease ease);
  ClipBuilder& Stepped();
  ClipBuilder& Event(float time, std::string name);

  // Sorts keys and events and clamps their times into 0..length.
  std::shared_ptr<const AnimationClip> Build() const;

 private:
  AnimationClip clip_;
  size_t lastTracksBegin_ = 0;  // tracks added by the previous call
};

}  // namespace zv
