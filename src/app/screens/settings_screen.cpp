#include "app/screens/settings_screen.h"

#include "app/screens/settings/settings_panels.h"

namespace zv {

void BuildSettingsScreens(GameObject* parent, GameManager& gm) {
  settings_ui::BuildSettingsPanel(parent, gm);
  settings_ui::BuildImprovementPanel(parent, gm);
  settings_ui::BuildAgeGenderPanel(parent, gm);
  settings_ui::BuildChangeLanguagePanel(parent, gm);
  settings_ui::BuildAccessibilityPanel(parent, gm);
}

}  // namespace zv
