// ChangeText: keeps a static label in the chosen language. In Awake (or at the first
// ChangeLanguage() when that comes earlier, as for hidden labels) it remembers the label's text
// (Text, or TextMesh when isTextMesh) as orgText, in the source language, unless orgText was set
// already; on its first activation and on every ChangeLanguage() it sets the label to the
// translation of orgText (LocalizationManager::LabelTranslation; the label is left as it is when
// orgText is not a source entry or there is no manager). Main thread only.
#pragma once

#include <string>

#include "platform/core/object.h"

namespace zv {

class Text;

class ChangeText : public Component {
 public:
  bool isTextMesh = false;
  std::string orgText;

  void ChangeLanguage();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CaptureOrgText();
  void SetLabelText(std::string text);
  bool captured_ = false;
};

// A screen label that translates itself: CreateText plus a ChangeText. Every static label of the
// app is made with this (or gets a ChangeText), so a language change reaches it.
Text* CreateLabel(GameObject* parent, std::string name, std::string sourceText, float fontSize, Color color,
                  Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {}, Vec2 size = {600, 100});

}  // namespace zv
