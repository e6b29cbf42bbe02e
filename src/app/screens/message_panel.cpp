/*
 * Builds a modal card with an info glyph, an empty text and one OK button, and leaves it hidden.
 * The text and the outer object are stored in the GameManager, which fills and shows them later;
 * OK leads back to its HideMessage.
 */
#include "app/screens/message_panel.h"

#include "app/game_manager.h"
#include "app/screens/settings/settings_widgets.h"
#include "app/theme.h"
#include "platform/ui/ui_factory.h"

namespace zv {

void BuildMessagePanel(GameObject* parent, GameManager& gm) {
  GameObject* root = nullptr;
  // The contents go on the returned card, while root receives the outer object, which is the one
  // to show and hide.
  Image* cardImage = theme::CreateModal(parent, "MessagePanel", {860, 560}, &root);
  GameObject* card = &cardImage->Object();
  card->AddComponent<settings_ui::PopIn>();

  Image* bubble = settings_ui::CreateDecor(card, "Bubble", Visual::MakeShape(ShapeKind::Circle, theme::kPrimary),
                                           {0.5f, 1}, {0, -48}, {120, 120});
  settings_ui::CreateGlyph(&bubble->Object(), "Glyph", settings_ui::kIconInfo, 60, Color::White());

  // Filled at run time with an already translated text (GameManager::ShowMessage).
  Text* message = CreateText(card, "MessageText", "", theme::kBodySize, theme::kInk, {0.5f, 0.5f}, {0, 10}, {760, 180});
  // The length of the text is not known here, so it may shrink to fit its 760 by 180 box, down to
  // size 26.
  message->bestFit = true;
  message->minFontSize = 26;
  gm.MessageText = message;

  AddWeakListener(theme::CreatePillButton(card, "OK", "OK", {0.5f, 0}, {0, 56}, {440, 124}), gm,
                         &GameManager::HideMessage);

  gm.MessagePanel = root;
  root->SetActive(false);
}

}  // namespace zv
