/*
 * Remembers a label's source text once and writes its translation back to the same component.
 * Awake captures, Start translates, and later ChangeLanguage calls translate again from orgText
 * rather than from the text shown, so repeated language switches do not build on each other.
 */
#include "localization/change_text.h"

#include "localization/localization_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

void ChangeText::CaptureOrgText() {
  if (captured_) return;
  const TextBlock* block = nullptr;
  if (isTextMesh) {
    block = GetComponent<TextMesh>();
  } else {
    block = GetComponent<Text>();
  }
  if (!block) return;  // the label component is added later: capture at the next chance
  captured_ = true;
  // A preset orgText wins over the label's current text, and captured_ is set in both cases.
  if (orgText.empty()) orgText = block->GetText();
}

void ChangeText::SetLabelText(std::string text) {
  if (isTextMesh) {
    if (auto* mesh = GetComponent<TextMesh>()) mesh->SetText(std::move(text));
  } else if (auto* label = GetComponent<Text>()) {
    label->SetText(std::move(text));
  }
}

void ChangeText::Awake() { CaptureOrgText(); }

void ChangeText::Start() { ChangeLanguage(); }

void ChangeText::ChangeLanguage() {
  CaptureOrgText();
  const LocalizationManager* manager = LocalizationManager::Instance.Get();
  if (!manager) return;
  if (std::optional<std::string> translated = manager->LabelTranslation(orgText))
    SetLabelText(std::move(*translated));
}

Text* CreateLabel(GameObject* parent, std::string name, std::string sourceText, float fontSize, Color color,
                  Vec2 anchor, Vec2 pos, Vec2 size) {
  // sourceText is passed without std::move because orgText still needs it below.
  Text* text = CreateText(parent, std::move(name), sourceText, fontSize, color, anchor, pos, size);
  auto* change = text->Object().AddComponent<ChangeText>();
  change->orgText = std::move(sourceText);
  return text;
}

}  // namespace zv
