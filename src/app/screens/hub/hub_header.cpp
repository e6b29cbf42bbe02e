/*
 * Builds the bar at the top of the hub and connects it to the GameManager. An oversized background
 * carries a "Body" of exactly the visible height, and the logo, texts and buttons are placed
 * against that body. The sound and vibration buttons get no icon of their own: each holds an on
 * and an off state object, stored in the manager's fields so that the right one can be shown
 * later.
 */
#include "app/screens/hub/hub_header.h"

#include "app/game_manager.h"
#include "app/screens/settings/settings_widgets.h"
#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv::hub_ui {

namespace {

// Also the distance the bar is pushed up: 340 + 72 = 412 tall and raised by 72, it leaves 340 in
// view with the upper corners out of sight.
constexpr float kCornerRadius = 72;
constexpr float kButtonSize = 112;
constexpr float kRowY = 52;        // title row, from the middle of the visible bar
// The 64 high subtitle covers -96 to -32, clear of the title row, whose tallest item, the 124
// logo, ends at 52 - 62 = -10.
constexpr float kSubtitleY = -64;
const Color kGlass = Color::White().WithAlpha(0.2f);
constexpr const char* kIconChart = "\xEF\x82\x80";  // f080 bar chart

// A state of a header toggle: a glyph, optionally struck through, filling the button.
GameObject* CreateToggleState(Button* button, std::string name, const char* icon, bool off) {
  // The state is a child of the button and as large as it, so switching this one object shows or
  // hides glyph and strike together. Nothing here hides either state of a pair.
  GameObject* state = button->GetScene().CreateObject(std::move(name), &button->Object());
  AddRect(state, {0.5f, 0.5f}, {}, {kButtonSize, kButtonSize});
  Text* glyph = settings_ui::CreateGlyph(state, "Glyph", icon, 50, off ? Color::White().WithAlpha(0.6f) : Color::White());
  if (off) {
    glyph->Object().Rect()->SetAnchoredPosition({-10, 0});
    // A diagonal strike: a thin bar turned by 45 degrees.
    Image* strike = settings_ui::CreateDecor(state, "Strike", Visual::MakeShape(ShapeKind::RoundedRect, Color::White(), 4),
                                             {0.5f, 0.5f}, {0, 0}, {76, 8});
    // Negative angles turn clockwise, so the bar runs from upper left to lower right.
    strike->Object().SetLocalRotation(-45);
  }
  return state;
}

// `x` is the button's right edge, counted from the right end of the bar. The callers step by 132,
// which is the 112 button plus a gap of 20: -48, -180, -312, -444.
Button* CreateHeaderButton(GameObject* body, std::string name, const char* icon, float x) {
  Button* button = theme::CreateIconButton(body, std::move(name), icon, {1, 0.5f}, {x, kRowY}, kButtonSize, kGlass,
                                           Color::White());
  // The fill is only 20% opaque, so a shadow beneath it would show through.
  if (auto* image = button->GetComponent<Image>()) image->shadow.enabled = false;
  return button;
}

}  // namespace

GameObject* BuildHubHeader(GameObject* mainMenu, GameManager& gm) {
  // Taller than shown, so only the lower corners are rounded.
  Image* header = CreateImage(mainMenu, "Header",
                              Visual::MakeShape(ShapeKind::RoundedRect, theme::CategoryColor(theme::kHub), kCornerRadius),
                              {0.5f, 1}, {0, kCornerRadius}, {1080, kHeaderHeight + kCornerRadius});
  header->raycastTarget = true;  // taps on the bar do not reach the list below
  header->shadow.enabled = true;
  header->shadow.offset = {0, -10};
  header->shadow.spread = 16;
  header->shadow.color = {0.1f, 0.2f, 0.5f, 0.22f};
  // Appends without clearing, so building a second header for the same manager would leave the
  // earlier entry in the list.
  gm.FadeImages.push_back(header);
  GameObject* bar = &header->Object();

  // Soft circles for depth.
  settings_ui::CreateDecor(bar, "GlowLarge", Visual::MakeShape(ShapeKind::Circle, Color::White().WithAlpha(0.07f)),
                           {1, 0}, {120, -20}, {420, 420});
  settings_ui::CreateDecor(bar, "GlowSmall", Visual::MakeShape(ShapeKind::Circle, Color::White().WithAlpha(0.06f)),
                           {0, 0}, {-60, 40}, {220, 220});

  // The visible part of the bar.
  GameObject* body = bar->GetScene().CreateObject("Body", bar);
  // Anchored to the bar's bottom edge, which leaves the hidden 72 above it; kRowY and kSubtitleY
  // count from the middle of this body. Being created after the glows, it draws over them.
  AddRect(body, {0.5f, 0}, {0, 0}, {1080, kHeaderHeight});

  Image* badge = settings_ui::CreateDecor(body, "Logo", Visual::MakeShape(ShapeKind::Circle, Color::White()),
                                          {0, 0.5f}, {48, kRowY}, {124, 124});
  settings_ui::CreateDecor(&badge->Object(), "Art", Visual::MakeEmoji("\xF0\x9F\xA7\xA0"), {0.5f, 0.5f}, {0, 0},
                           {84, 84});

  // The logo ends at 48 + 124 = 172, so the title starts 24 after it.
  Text* title = CreateLabel(body, "Title", "Zorvex", theme::kTitleSize + 8, Color::White(), {0, 0.5f}, {196, kRowY},
                            {360, 110});
  title->alignment = TextAlign::MiddleLeft;
  title->bold = true;
  title->bestFit = true;  // larger text stays clear of the header buttons
  Text* subtitle = CreateLabel(body, "Subtitle", "Train your brain, one game at a time", theme::kSmallSize + 2,
                               Color::White().WithAlpha(0.9f), {0, 0.5f}, {52, kSubtitleY}, {940, 64});
  subtitle->alignment = TextAlign::MiddleLeft;
  subtitle->bestFit = true;
  subtitle->minFontSize = 24;

  Button* sound = CreateHeaderButton(body, "btnSound", "", -312);
  gm.SoundOnIconMain = CreateToggleState(sound, "SoundOnIconMain", theme::kIconVolumeUp, false);
  gm.SoundOffIconMain = CreateToggleState(sound, "SoundOffIconMain", theme::kIconVolumeOff, true);
  AddWeakListener(sound, gm, &GameManager::btnSound);

  Button* vibration = CreateHeaderButton(body, "btnVibration", "", -180);
  gm.VibrationOnIconMain = CreateToggleState(vibration, "VibrationOnIconMain", theme::kIconMobile, false);
  // Both vibration states use the same glyph; only the dimming, the small shift and the strike
  // tell off from on.
  gm.VibrationOffIconMain = CreateToggleState(vibration, "VibrationOffIconMain", theme::kIconMobile, true);
  AddWeakListener(vibration, gm, &GameManager::btnVibration);

  AddWeakListener(CreateHeaderButton(body, "btnSettingsShow", theme::kIconCog, -48), gm,
                         &GameManager::btnSettingsShow);
  AddWeakListener(CreateHeaderButton(body, "btnProgressShow", kIconChart, -444), gm, &GameManager::btnProgressShow);
  // This is the whole 412 tall bar, not the body, so anything aligned to its top has to allow for
  // the hidden 72.
  return bar;
}

}  // namespace zv::hub_ui
