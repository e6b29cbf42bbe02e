// GameManager: the accessibility switches and the panel that holds them.
#include <array>

#include "app/game_manager.h"
#include "app/hub_keys.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "platform/services/services.h"

namespace zv {

namespace {

// Ties a stored key to the option field it drives, so reading, applying and flipping share one
// table.
struct AccessibilitySwitch {
  const char* key;
  bool AccessibilityOptions::*option;
};

// The order is a contract: a row's position is the index the button handlers pass to
// FlipAccessibility and the slot used in AccessibilityOnIcons and AccessibilityOffIcons. Larger
// text, for instance, is 1 in all of them.
constexpr std::array<AccessibilitySwitch, 4> kSwitches = {{
    {keys::kColourBlindMode, &AccessibilityOptions::colourBlind},
    {keys::kLargerText, &AccessibilityOptions::largerText},
    {keys::kReducedMotion, &AccessibilityOptions::reducedMotion},
    {keys::kKeyboardPlay, &AccessibilityOptions::keyboardPlay},
}};

}  // namespace

AccessibilityOptions ReadAccessibilityOptions(const ISettingsStore& store) {
  AccessibilityOptions options;
  for (const AccessibilitySwitch& entry : kSwitches) options.*entry.option = store.GetInt(entry.key) == 1;
  return options;
}

void GameManager::ApplyAccessibility() {
  const AccessibilityOptions options = ReadAccessibilityOptions(*GetScene().GetServices().settings);
  GetScene().SetAccessibility(options);
  for (size_t i = 0; i < kSwitches.size(); ++i) {
    const bool on = options.*kSwitches[i].option;
    SetShown(AccessibilityOnIcons[i], on);
    SetShown(AccessibilityOffIcons[i], !on);
  }
}

void GameManager::btnAccessibility() {
  PlayClickSound();
  // Runs before the toggle so that the panel opens with icons that match the store.
  ApplyAccessibility();
  SetShown(AccessibilityPanel, !IsShown(AccessibilityPanel));
}

void GameManager::FlipAccessibility(size_t index) {
  if (index >= kSwitches.size()) return;
  PlayClickSound();
  ISettingsStore& store = *GetScene().GetServices().settings;
  // A stored 1 becomes 0, and 0 or a stray 7 becomes 1. ApplyAccessibility reads the value back,
  // so the write has to come first.
  store.SetInt(kSwitches[index].key, store.GetInt(kSwitches[index].key) == 1 ? 0 : 1);
  ApplyAccessibility();
}

void GameManager::btnColourBlindMode() { FlipAccessibility(0); }
void GameManager::btnLargerText() { FlipAccessibility(1); }
void GameManager::btnReducedMotion() { FlipAccessibility(2); }
void GameManager::btnKeyboardPlay() { FlipAccessibility(3); }

}  // namespace zv
