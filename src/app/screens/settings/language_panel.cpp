// The language picker: a drop-down of every language by its own name and a select button.
#include "app/game_manager.h"
#include "app/screens/settings/language_name_label.h"
#include "app/screens/settings/settings_panels.h"
#include "app/screens/settings/settings_widgets.h"
#include "localization/languages.h"
#include "platform/ui/ui_factory.h"

namespace zv::settings_ui {

// Builds the picker card and stores the drop-down and the root in the GameManager. Picking an
// entry has no listener here; the Select button calls selectLanguage. The close button shares
// btnChangeLanguage with the row in the settings sheet, so that method both opens and closes the
// card.
void BuildChangeLanguagePanel(GameObject* parent, GameManager& gm) {
  GameObject* root = nullptr;
  Image* cardImage = theme::CreateModal(parent, "ChangeLanguagePanel", {900, 760}, &root);
  GameObject* card = &cardImage->Object();
  card->AddComponent<PopIn>();
  CreateCardHeader(card, "Language", "Choose your language");
  AddWeakListener(theme::CreateIconButton(card, "btnChangeLanguage", theme::kIconClose, {1, 1}, {-30, -30}, 96,
                                    theme::kBackground),
            gm, &GameManager::btnChangeLanguage);

  std::vector<std::string> names;
  // Option i is language i, the same index LanguageDisplayName takes. Sorting or skipping names
  // here would break that match.
  for (int i = 0; i < static_cast<int>(Languages().size()); ++i) names.push_back(LanguageDisplayName(i));
  DropdownStyle style;
  style.background = theme::kBackground;
  style.fontSize = theme::kBodySize;
  style.cornerRadius = 30;
  style.itemHeight = 104;
  // At 104 units per item, 740 leaves room for seven whole entries.
  style.maxListHeight = 740;
  // The names are moved into the drop-down, so the local vector must not be used after this call.
  gm.languageDD = CreateDropdown(card, "languageDD", std::move(names), {0.5f, 1}, {0, -270}, {720, 124}, style);

  AddWeakListener(theme::CreatePillButton(card, "selectLanguage", "Select", {0.5f, 0}, {0, 70}, {520, 130}), gm,
            &GameManager::selectLanguage);

  gm.ChangeLanguagePanel = root;
  root->SetActive(false);
}

}  // namespace zv::settings_ui
