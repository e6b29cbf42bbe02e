// The app's five shared sound effects: their names and RegisterSharedSounds(), which synthesizes
// them with Synth and registers them on an IAudio (replacing clips of the same names). The clips
// are short, soft sine/triangle tones on musical intervals, peak at most kSharedSoundPeak, and
// start and end at exactly zero. Main thread, like IAudio.
#pragma once

#include "platform/services/audio.h"

namespace zv {

inline constexpr const char* kSoundClick = "Click";          // a tap on a control, ~40 ms
inline constexpr const char* kSoundGameStart = "GameStart";  // rising major arpeggio
inline constexpr const char* kSoundGameEnd = "GameEnd";      // dominant-to-tonic cadence
inline constexpr const char* kSoundRight = "Right";          // bright rising fourth
inline constexpr const char* kSoundWrong = "Wrong";          // soft low falling minor third

inline constexpr const char* kSharedSoundNames[] = {kSoundClick, kSoundGameStart, kSoundGameEnd,
                                                    kSoundRight, kSoundWrong};

// Highest absolute sample value of any shared clip.
inline constexpr float kSharedSoundPeak = 0.45f;

// Builds the clip registered under one of the names above; an unknown name gives an empty clip.
AudioClip MakeSharedSound(const char* name);

void RegisterSharedSounds(IAudio& audio);

}  // namespace zv
