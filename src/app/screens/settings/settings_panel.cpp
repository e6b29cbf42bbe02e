// The settings sheet: sound, vibration, language and accessibility rows and the two profile summaries.
#include "app/game_manager.h"
#include "app/screens/settings/language_name_label.h"
#include "app/screens/settings/settings_panels.h"
#include "app/screens/settings/settings_widgets.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv::settings_ui {

namespace {

constexpr float kSheetTravel = 1080;  // the sheet starts and ends one canvas width to the right
// Used as the end of the show clip and the start of the hide clip, so the dimming does not jump
// between them.
constexpr float kScrimAlpha = 0.55f;
// From the top of one row to the top of the next, including a gap of 28.
constexpr float kRowStep = kRowHeight + 28;

// Makes a left-aligned heading whose top edge lies top units below the sheet's top. It is 40 units
// narrower than a row and centred, so its text starts 20 units in from the rows' left edge.
Text* CreateSectionHeading(GameObject* sheet, std::string name, const char* text, float top) {
  Text* heading = CreateLabel(sheet, std::move(name), text, theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -top},
                              {kRowWidth - 40, 60});
  heading->alignment = TextAlign::MiddleLeft;
  heading->bold = true;
  return heading;
}

}  // namespace

// Brings the sheet in from the right while the scrim fades in. The clip finds its targets by path:
// "Sheet" is the child of that name and the empty path is the animated panel itself, so renaming
// the child breaks the slide. With OutCubic the sheet is fast at first: halfway through the time
// it has covered 945 of the 1080 units.
std::shared_ptr<AnimatorController> MakeSettingsShowController() {
  auto clip = ClipBuilder("SettingsShow", kSlideSeconds)
                  .AnchoredX("Sheet", {{0, kSheetTravel, Ease::OutCubic}, {kSlideSeconds, 0}})
                  .Alpha("", {{0, 0}, {kSlideSeconds, kScrimAlpha}})
                  .Build();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState(clip);
  return controller;
}

// The show clip in reverse. InCubic mirrors OutCubic, so halfway through the time the sheet has
// moved only 135 of the 1080 units. Both clips take kSlideSeconds.
std::shared_ptr<AnimatorController> MakeSettingsHideController() {
  auto clip = ClipBuilder("SettingsHide", kSlideSeconds)
                  .AnchoredX("Sheet", {{0, 0, Ease::InCubic}, {kSlideSeconds, kSheetTravel}})
                  .Alpha("", {{0, kScrimAlpha}, {kSlideSeconds, 0}})
                  .Build();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState(clip);
  return controller;
}

// Lays the sheet out from top to bottom with a running offset, top, and stores in the GameManager
// whatever has to change later: switch looks, summary texts, animator and controllers. A row added
// in the middle pushes the later ones down, but the footer is anchored to the bottom edge and does
// not move, so the space between them shrinks.
void BuildSettingsPanel(GameObject* parent, GameManager& gm) {
  Image* scrim = CreatePanel(parent, "SettingsPanel", theme::kScrim);
  scrim->raycastTarget = true;
  GameObject* panel = &scrim->Object();
  Image* sheetImage = CreatePanel(panel, "Sheet", theme::kBackground);
  sheetImage->raycastTarget = true;
  sheetImage->shadow.enabled = true;  // a soft edge while it slides over the hub
  sheetImage->shadow.offset = {-6, 0};
  sheetImage->shadow.spread = 24;
  sheetImage->shadow.color = {0.05f, 0.08f, 0.2f, 0.25f};
  GameObject* sheet = &sheetImage->Object();

  Text* title = CreateLabel(sheet, "Title", "Settings", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -70}, {700, 120});
  title->bold = true;
  AddWeakListener(theme::CreateIconButton(sheet, "btnSettingsHide", theme::kIconClose, {1, 1}, {-48, -70}, 120), gm,
            &GameManager::btnSettingsHide);

  // Preferences.
  float top = 250;
  CreateSectionHeading(sheet, "PreferencesHeading", "Preferences", top);
  // The heading is 60 high, so 70 leaves a gap of 10 before the first row, which starts at 320.
  top += 70;
  Button* sound = CreateSettingsRow(sheet, "btnSound", "Sound", top);
  // Both looks of the switch are created and stored; this builder does not pick the one to show,
  // so the saved setting has to be applied to the pair later.
  gm.SoundOnIcon = CreateSwitchState(&sound->Object(), "SoundOnIcon", theme::kIconVolumeUp, true, theme::kPrimary);
  gm.SoundOffIcon = CreateSwitchState(&sound->Object(), "SoundOffIcon", theme::kIconVolumeOff, false, theme::kPrimary);
  AddWeakListener(sound, gm, &GameManager::btnSound);
  top += kRowStep;

  const Color vibrationAccent = theme::CategoryColor(theme::kSpeed);
  Button* vibration = CreateSettingsRow(sheet, "btnVibration", "Vibration", top);
  gm.VibrationOnIcon = CreateSwitchState(&vibration->Object(), "VibrationOnIcon", theme::kIconMobile, true,
                                         vibrationAccent);
  // Both vibration looks use the same icon, so only the on or off flag sets them apart.
  gm.VibrationOffIcon = CreateSwitchState(&vibration->Object(), "VibrationOffIcon", theme::kIconMobile, false,
                                          vibrationAccent);
  AddWeakListener(vibration, gm, &GameManager::btnVibration);
  top += kRowStep;

  Button* language = CreateSettingsRow(sheet, "btnChangeLanguage", "Language", top);
  CreateIconBubble(&language->Object(), "Bubble", theme::kIconGlobe, theme::CategoryColor(theme::kNewGames));
  // LanguageNameLabel has to sit on the value's own object, because Refresh looks for the Text
  // there.
  CreateRowValue(&language->Object())->Object().AddComponent<LanguageNameLabel>();
  AddWeakListener(language, gm, &GameManager::btnChangeLanguage);
  top += kRowStep;

  Button* accessibility = CreateSettingsRow(sheet, "btnAccessibility", "Accessibility", top);
  CreateIconBubble(&accessibility->Object(), "Bubble", kIconUniversalAccess, theme::CategoryColor(theme::kMaths));
  CreateRowValue(&accessibility->Object());
  AddWeakListener(accessibility, gm, &GameManager::btnAccessibility);
  // The extra 24 sets the profile section apart from the preferences.
  top += kRowStep + 24;

  // Profile.
  CreateSectionHeading(sheet, "ProfileHeading", "Profile", top);
  top += 70;
  Button* improvement = CreateSettingsRow(sheet, "btnImprovement", "Improvement", top);
  CreateIconBubble(&improvement->Object(), "Bubble", theme::kIconBullseye, theme::CategoryColor(theme::kFocus));
  // Kept so that the summary can be written once the goals are known; the age and gender row below
  // does the same.
  gm.ImprovementText = CreateRowValue(&improvement->Object());
  AddWeakListener(improvement, gm, &GameManager::btnImprovement);
  top += kRowStep;

  Button* ageGender = CreateSettingsRow(sheet, "btnAgeGender", "Age & Gender", top);
  CreateIconBubble(&ageGender->Object(), "Bubble", theme::kIconUser, theme::CategoryColor(theme::kMemory));
  gm.AgeGenderText = CreateRowValue(&ageGender->Object());
  AddWeakListener(ageGender, gm, &GameManager::btnAgeGender);

  // Footer.
  CreateDecor(sheet, "FooterArt", Visual::MakeEmoji("\xF0\x9F\xA7\xA0"), {0.5f, 0}, {0, 250}, {150, 150});
  CreateLabel(sheet, "FooterText", "Train your brain every day", theme::kSmallSize, theme::kInkSoft, {0.5f, 0},
              {0, 160}, {900, 70});

  // The animator belongs on the panel, not on the sheet, because the clip paths start from its
  // object.
  auto* animator = panel->AddComponent<Animator>();
  gm._settingsAnim = animator;
  gm.SettingsShow = MakeSettingsShowController();
  gm.SettingsHide = MakeSettingsHideController();
  // Starts with the show controller, since the panel is hidden and showing comes first. Each
  // controller holds a single state, so sliding out means switching to SettingsHide.
  animator->SetController(gm.SettingsShow);
  gm.SettingsPanel = panel;
  panel->SetActive(false);
}

}  // namespace zv::settings_ui
