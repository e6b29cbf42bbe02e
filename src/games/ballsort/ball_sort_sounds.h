// Ball sort's own sound clips (pop when a ball is lifted or dropped back, put when a ball lands
// in a holder, win when the level is solved), synthesized and registered on the audio service by
// name, and the one gate every board sound goes through. Main thread only.
#pragma once

#include <string>

namespace zv {
class IAudio;
class Scene;
}  // namespace zv

namespace zv::zuballsort {

inline constexpr const char* kPopClip = "BallSortPop";
inline constexpr const char* kPutClip = "BallSortPut";
inline constexpr const char* kWinClip = "BallSortWin";

inline constexpr const char* kSoundStateKey = "Sound_State";      // string, "False" silences
inline constexpr const char* kIsSoundEnableKey = "IsSoundEnable";  // int, default 1

// Synthesizes the three clips and registers them (again) under the names above.
void RegisterBallSortSounds(IAudio& audio);

// Plays `clip` once at `volume` when it is set and sound is on: "Sound_State" is not "False",
// the hub's "PauseSoundSetting" is not "False" and "IsSoundEnable" reads 1 (default 1).
// Without services nothing plays.
void PlayClipIfCan(Scene& scene, const std::string& clip, float volume);

}  // namespace zv::zuballsort
