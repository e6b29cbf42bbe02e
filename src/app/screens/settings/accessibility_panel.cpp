// The accessibility card: four switches (colour-blind mode, larger text, reduced motion, keyboard
// play), each with a line on what it does.
#include <array>

#include "app/game_manager.h"
#include "app/screens/settings/settings_panels.h"
#include "app/screens/settings/settings_widgets.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv::settings_ui {

namespace {

constexpr Vec2 kSwitchRowSize = {820, 176};
// Row height 176 plus a gap of 20.
constexpr float kSwitchRowStep = 196;

inline constexpr const char* kIconAdjust = "\xEF\x81\x82";       // f042
inline constexpr const char* kIconTextHeight = "\xEF\x80\xB4";   // f034
inline constexpr const char* kIconPauseCircle = "\xEF\x8A\x8C";  // f28c
inline constexpr const char* kIconKeyboard = "\xEF\x84\x9C";     // f11c

}  // namespace

// Builds the card from a table with one entry per switch, so that the rows differ only in their
// data. Both looks of each switch are created and stored in the GameManager; this function does
// not choose between them. The root is hidden at the end, when the card is complete.
void BuildAccessibilityPanel(GameObject* parent, GameManager& gm) {
  GameObject* root = nullptr;
  GameObject* card = &CreateModalCard(parent, "AccessibilityPanel", {940, 1300}, &root)->Object();
  CreateCardHeader(card, "Accessibility", "Make every game easier to see and play");

  // One switch: its object name, texts and icon, the category that gives its accent colour, and
  // the GameManager method a tap calls.
  struct Row {
    const char* button;
    const char* title;
    const char* detail;
    const char* icon;
    int category;
    void (GameManager::*handler)();
  };
  // The order counts: the position in this table is also the index into AccessibilityOnIcons and
  // AccessibilityOffIcons. Code that reads those arrays has to be changed along with it.
  const std::array<Row, 4> rows = {{
      {"btnColourBlindMode", "Colour-blind mode", "Shapes and patterns beside colours", kIconAdjust, theme::kMemory,
       &GameManager::btnColourBlindMode},
      {"btnLargerText", "Larger text", "Every text a size bigger", kIconTextHeight, theme::kFocus,
       &GameManager::btnLargerText},
      {"btnReducedMotion", "Reduced motion", "Fades instead of shakes and slides", kIconPauseCircle, theme::kSpeed,
       &GameManager::btnReducedMotion},
      {"btnKeyboardPlay", "Keyboard play", "Arrows, Enter and Tab on the boards", kIconKeyboard, theme::kMaths,
       &GameManager::btnKeyboardPlay},
  }};
  // Distance of the row from the card's top: 250, 446, 642 and 838. The last row ends at 1014 and
  // the Done button begins at 1110, so a fifth row, from 1034 to 1210, would need a taller card.
  float top = 250;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    Button* button = CreateChoiceButton(card, row.button, {0.5f, 1}, {0, -top}, kSwitchRowSize);
    GameObject* object = &button->Object();
    const Color accent = theme::CategoryColor(row.category);
    gm.AccessibilityOnIcons[i] = CreateSwitchState(object, "On", row.icon, true, accent, kSwitchRowSize);
    gm.AccessibilityOffIcons[i] = CreateSwitchState(object, "Off", row.icon, false, accent, kSwitchRowSize);
    // The texts start at 170, after the icon, and end at 620, which leaves the last 200 units of
    // the row free for the switch.
    Text* title = CreateLabel(object, "Title", row.title, theme::kBodySize, theme::kInk, {0, 0.5f}, {170, 30},
                              {450, 64});
    title->alignment = TextAlign::MiddleLeft;
    title->bold = true;
    title->bestFit = true;
    title->minFontSize = 30;
    // Without wrapping, a long translation has to shrink within its line, down to the minimum
    // size, and cannot run into the detail line below.
    title->wrap = false;
    Text* detail = CreateLabel(object, "Detail", row.detail, theme::kSmallSize * 0.85f, theme::kInkSoft, {0, 0.5f},
                               {170, -34}, {450, 60});
    detail->alignment = TextAlign::MiddleLeft;
    detail->bestFit = true;
    detail->minFontSize = 28;
    detail->wrap = false;
    AddWeakListener(button, gm, row.handler);
    top += kSwitchRowStep;
  }
  // Done calls btnAccessibility, the same handler as the row in the settings sheet, so one method
  // both opens and closes this card.
  AddWeakListener(theme::CreatePillButton(card, "btnAccessibilityDone", "Done", {0.5f, 0}, {0, 60}, {520, 130}), gm,
                  &GameManager::btnAccessibility);

  gm.AccessibilityPanel = root;
  root->SetActive(false);
}

}  // namespace zv::settings_ui
