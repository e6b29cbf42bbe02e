// Reduced motion (Scene::Accessibility().reducedMotion) in tweens and animator clips.
//
// Tweens: a long move (a canvas object
// travelling at least 96 design pixels, a world object a tenth of the main camera's height) and a
// scale with an overshooting ease (back, elastic, bounce) settle on their end value when they
// start. After a long move or a pop-in (a scale growing from under half its size) a canvas object
// fades in over kCalmFadeSeconds, unless it has a CanvasGroup of its own. The tween keeps its
// timing: OnUpdate runs each frame and OnComplete at the original end. Looping tweens keep moving.
//
// Clips: in a clip that does not loop, a position track whose keys span a long move is sampled at
// the clip's end from the moment the state is entered; its other tracks and its events keep their
// times. Main thread only.
#pragma once

namespace zv {

struct AnimationTrack;
struct TweenRecord;
class GameObject;

inline constexpr float kCalmFadeSeconds = 0.15f;

enum class CalmKind { None, Settle, SettleAndFade };

// How `r`, whose start values were just read, gives way under reduced motion.
CalmKind CalmUnderReducedMotion(const TweenRecord& r);
// The short fade that replaces the move of `o` (a canvas object without a group of its own).
void FadeInCalmed(GameObject& o);
// Whether `track`, bound to `o` in a clip that loops or not, is sampled at the clip's end.
bool SettlesUnderReducedMotion(const AnimationTrack& track, const GameObject& o, bool loop);

}  // namespace zv
