// Settings-store keys owned by the hub (integers unless noted).
#pragma once

namespace zv::keys {

inline constexpr const char* kPauseSoundSetting = "PauseSoundSetting";          // "True" / "False"
inline constexpr const char* kPauseVibrationSetting = "PauseVibrationSetting";  // "True" / "False"
inline constexpr const char* kShowReviewGameLaunch = "ShowReviewGameLaunch";    // launch counter
inline constexpr const char* kFTL = "FTL";                                      // 5: language default written
inline constexpr const char* kCLanguage = "cLanguage";
inline constexpr const char* kFT = "FT";  // 5: age default written
inline constexpr const char* kSelectedAgePage = "SelectedAgePage";
inline constexpr const char* kGender = "Gender";  // 0 male, 1 female
inline constexpr const char* kMemoryImprove = "MemoryImprove";
inline constexpr const char* kFocusImprove = "FocusImprove";
inline constexpr const char* kMathsImprove = "MathsImprove";
inline constexpr const char* kSpeedImprove = "SpeedImprove";
inline constexpr const char* kRatePopClicked = "RatePopClicked";
inline constexpr const char* kFitnessTest = "FitnessTest";
inline constexpr const char* kShowFitTest = "ShowFitTest";  // string
// Accessibility switches: 1 on, anything else off (the default).
inline constexpr const char* kColourBlindMode = "ColourBlindMode";
inline constexpr const char* kLargerText = "LargerText";
inline constexpr const char* kReducedMotion = "ReducedMotion";
inline constexpr const char* kKeyboardPlay = "KeyboardPlay";

}  // namespace zv::keys
