/*
 * Turns the stored language index into a drawable name: Refresh reads the setting and passes it to
 * LanguageDisplayName, which looks up the name and shapes it if it contains right-to-left text.
 */
#include "app/screens/settings/language_name_label.h"

#include "app/hub_keys.h"
#include "localization/languages.h"
#include "platform/core/scene.h"
#include "platform/services/rtl_shaper.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace zv {

std::string LanguageDisplayName(int index) {
  auto languages = Languages();
  if (index < 0 || index >= static_cast<int>(languages.size())) return "";
  const char* name = languages[static_cast<size_t>(index)].ownName;
  return RtlShaper::ContainsRtl(name) ? RtlShaper::Shape(name) : std::string(name);
}

void LanguageNameLabel::Refresh() {
  // Without a Text on the same object, Refresh does nothing.
  if (auto* text = GetComponent<Text>())
    text->SetText(LanguageDisplayName(GetScene().GetServices().settings->GetInt(keys::kCLanguage)));
}

}  // namespace zv
