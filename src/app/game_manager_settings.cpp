// GameManager: sound and vibration switches, the settings panel, improvement goals, the age and
// gender profile and the language choice.
#include <array>

#include "app/game_manager.h"
#include "app/hub_keys.h"
#include "app/screens/settings/age_ranges.h"
#include "app/screens/settings/language_name_label.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "localization/change_text.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "platform/services/services.h"

namespace zv {

namespace {

// Leaves the panel active for a quarter of a second after the hide controller is set, so the
// animation has time to show before HideSettingPanel switches the object off.
constexpr float kSettingsHideDelay = 0.25f;
constexpr const char* kHideSettingsInvoke = "HideSettingPanel";

// "False" becomes "True", anything else (the empty string too) "False".
void FlipSwitch(ISettingsStore& store, const char* key) {
  store.SetString(key, store.GetString(key) == "False" ? "True" : "False");
}

// Any non-zero value counts as chosen, as in CheckImprovementSettings, so 1 or 5 becomes 0 and 0
// becomes 1.
void FlipGoal(ISettingsStore& store, const char* key) { store.SetInt(key, store.GetInt(key) != 0 ? 0 : 1); }

}  // namespace

// --- sound and vibration ---

void GameManager::btnSound() {
  FlipSwitch(*GetScene().GetServices().settings, keys::kPauseSoundSetting);
  PlayClickSound();
  // Has to follow the write, because it reads the store back to set the volume and the icons.
  CheckSettings();
}

void GameManager::btnVibration() {
  FlipSwitch(*GetScene().GetServices().settings, keys::kPauseVibrationSetting);
  PlayClickSound();
  CheckSettings();
}

// Brings the volume, the icons and both summaries in line with the store without writing to it, so
// a repeated call gives the same result. Only the exact string "True" means on; an empty value
// shows as off.
void GameManager::CheckSettings() {
  Services& services = GetScene().GetServices();
  const bool soundOn = services.settings->GetString(keys::kPauseSoundSetting) == "True";
  if (services.audio) services.audio->SetGlobalVolume(soundOn ? 1.0f : 0.0f);
  for (const auto* icon : {&SoundOnIcon, &SoundOnIconMain}) SetShown(*icon, soundOn);
  for (const auto* icon : {&SoundOffIcon, &SoundOffIconMain}) SetShown(*icon, !soundOn);

  const bool vibrationOn = services.settings->GetString(keys::kPauseVibrationSetting) == "True";
  for (const auto* icon : {&VibrationOnIcon, &VibrationOnIconMain}) SetShown(*icon, vibrationOn);
  for (const auto* icon : {&VibrationOffIcon, &VibrationOffIconMain}) SetShown(*icon, !vibrationOn);

  CheckImprovementSettings();
  AgeGenderSetting();
}

// --- settings panel ---

void GameManager::btnSettingsShow() {
  // Runs before the panel is shown so that it does not open on stale icons or summaries.
  CheckSettings();
  PlayClickSound();
  CancelInvoke(kHideSettingsInvoke);  // a hide still pending must not close the panel again
  SetShown(SettingsPanel, true);
  if (auto* animator = _settingsAnim.Get(); animator && SettingsShow) animator->SetController(SettingsShow);
}

void GameManager::btnSettingsHide() {
  PlayClickSound();
  if (auto* animator = _settingsAnim.Get(); animator && SettingsHide) animator->SetController(SettingsHide);
  // Dropping a pending hide leaves a single one, timed from the latest press: presses at 0 and 0.1
  // s hide the panel at 0.35 s, not at 0.25 s.
  CancelInvoke(kHideSettingsInvoke);
  Invoke(kHideSettingsInvoke, kSettingsHideDelay, [this] { HideSettingPanel(); });
}

void GameManager::HideSettingPanel() { SetShown(SettingsPanel, false); }

// --- improvement goals ---

void GameManager::btnImprovement() {
  PlayClickSound();
  SetShown(ImprovementPanel, !IsShown(ImprovementPanel));
}

void GameManager::btnImprovementMemory() {
  PlayClickSound();
  FlipGoal(*GetScene().GetServices().settings, keys::kMemoryImprove);
  CheckImprovementSettings();
}

void GameManager::btnImprovementFocus() {
  PlayClickSound();
  FlipGoal(*GetScene().GetServices().settings, keys::kFocusImprove);
  CheckImprovementSettings();
}

void GameManager::btnImprovementMaths() {
  PlayClickSound();
  FlipGoal(*GetScene().GetServices().settings, keys::kMathsImprove);
  CheckImprovementSettings();
}

void GameManager::btnImprovementSpeed() {
  PlayClickSound();
  FlipGoal(*GetScene().GetServices().settings, keys::kSpeedImprove);
  CheckImprovementSettings();
}

// Sets the four ticks and the short summary from the store. Each chosen goal overwrites the
// summary, so the last one in table order is what shows: with memory and maths chosen, it is the
// maths word followed by dots. With none chosen, the initial "none" text stays.
void GameManager::CheckImprovementSettings() {
  struct Goal {
    const char* key;
    Ref<GameObject>* tick;
    const char* word;
  };
  const std::array<Goal, 4> goals = {{
      {keys::kMemoryImprove, &ActiveImproveMemory, texts::kMemory},
      {keys::kFocusImprove, &ActiveImproveFocus, texts::kFocus},
      {keys::kMathsImprove, &ActiveImproveMaths, texts::kMaths},
      {keys::kSpeedImprove, &ActiveImproveSpeed, texts::kSpeed},
  }};
  const ISettingsStore& store = *GetScene().GetServices().settings;
  std::string summary = Localize(texts::kNone);
  for (const Goal& goal : goals) {
    const bool chosen = store.GetInt(goal.key) != 0;
    SetShown(*goal.tick, chosen);
    // The dots are joined to the unshaped word so that ShapeForDisplay gets the finished string
    // and runs on it once.
    if (chosen) summary = ShapeForDisplay(LocalizeUnshaped(goal.word) + "...");
  }
  if (auto* text = ImprovementText.Get()) text->SetText(summary);
}

// --- age and gender ---

void GameManager::btnAgeGender() {
  PlayClickSound();
  // One button opens and closes: a press on the closed panel only shows it, and the next press
  // stores the picked page, hides the panel and rebuilds the summary from that page.
  if (!IsShown(AgeGenderPanel)) {
    SetShown(AgeGenderPanel, true);
    return;
  }
  // The page a running glide settles on is the one the user picked.
  if (auto* scroller = AgeScroller.Get())
    GetScene().GetServices().settings->SetInt(keys::kSelectedAgePage, scroller->TargetPage());
  SetShown(AgeGenderPanel, false);
  AgeGenderSetting();
}

void GameManager::btnMale() {
  PlayClickSound();
  GetScene().GetServices().settings->SetInt(keys::kGender, 0);
  AgeGenderSetting();
}

void GameManager::btnFemale() {
  PlayClickSound();
  GetScene().GetServices().settings->SetInt(keys::kGender, 1);
  AgeGenderSetting();
}

// Shows the stored gender and age range as one line; 0 is male and any other value female. With 1
// stored, the line is the female word, the list separator and then the range; an empty range adds
// nothing.
void GameManager::AgeGenderSetting() {
  Text* text = AgeGenderText.Get();
  if (text) text->SetText("");
  const ISettingsStore& store = *GetScene().GetServices().settings;
  const bool female = store.GetInt(keys::kGender) != 0;
  SetShown(MaleActive, !female);
  SetShown(FemaleActive, female);
  std::string summary = LocalizeUnshaped(female ? texts::kFemale : texts::kMale) + ListSeparator(LanguageIndex());
  if (const std::string range = AgeRangeText(store.GetInt(keys::kSelectedAgePage)); !range.empty())
    summary += LocalizeUnshaped(range);  // "> 10" is shown as "< 10"
  if (text) text->SetText(ShapeForDisplay(summary));
}

// --- language ---

void GameManager::btnChangeLanguage() {
  PlayClickSound();
  SetShown(ChangeLanguagePanel, !IsShown(ChangeLanguagePanel));
  // Moves the dropdown to the stored language without raising its change event, so that opening
  // the panel does not count as choosing a language.
  if (auto* dropdown = languageDD.Get())
    dropdown->SetValueWithoutNotify(GetScene().GetServices().settings->GetInt(keys::kCLanguage));
}

void GameManager::selectLanguage() {
  PlayClickSound();
  // Without a dropdown nothing is written, and the current language is simply applied again.
  if (auto* dropdown = languageDD.Get()) GetScene().GetServices().settings->SetInt(keys::kCLanguage, dropdown->value);
  changemyLanguage();
  SetShown(ChangeLanguagePanel, false);
}

// Applies the current language to the scene. The localization manager gets its target and updates
// before the labels are told to change, and the goal and age summaries are rebuilt at the end
// because their text is put together in code.
void GameManager::changemyLanguage() {
  GetScene().SetLayoutDirection(IsRightToLeftLanguage(LanguageIndex()) ? LayoutDirection::RightToLeft
                                                                       : LayoutDirection::LeftToRight);
  GameObject* root = GetScene().Root();
  const std::vector<ChangeText*> labels = root->GetComponentsInChildren<ChangeText>(true);
  if (auto* localization = LocalizationManager::Instance.Get()) {
    // With an empty language table the previous target stays, and the check keeps the index out of
    // an empty vector.
    if (!LanguageTexts.empty()) localization->TargetLanguage = LanguageTexts[static_cast<size_t>(LanguageIndex())];
    localization->UpdateLanguage();
  }
  for (ChangeText* label : labels) label->ChangeLanguage();
  for (LanguageNameLabel* name : root->GetComponentsInChildren<LanguageNameLabel>(true)) name->Refresh();
  CheckImprovementSettings();
  AgeGenderSetting();
}

}  // namespace zv
