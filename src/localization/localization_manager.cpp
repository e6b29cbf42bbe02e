/*
 * Splits two texts into parallel lists and translates by scanning them from start to end: entry i
 * of the source list is answered by entry i of the target list. UpdateLanguage must run after
 * either text is replaced, since lookups read only the split lists. Within the manager the
 * language index only decides on shaping, while the words come from the lists, so a language
 * change has to update both.
 */
#include "localization/localization_manager.h"

#include "localization/case_fold.h"
#include "localization/languages.h"
#include "localization/source_display.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/ui/rich_text.h"

namespace zv {

namespace {
constexpr const char* kLanguageKey = "cLanguage";
}  // namespace

Ref<LocalizationManager> LocalizationManager::Instance;

void LocalizationManager::Awake() { Instance = this; }

void LocalizationManager::OnDestroy() {
  // Another manager may have taken over Instance in its own Awake; the check keeps this one from
  // clearing it.
  if (Instance.Get() == this) Instance = nullptr;
}

void LocalizationManager::UpdateLanguage() {
  listOfWords = SplitWordList(OriginalFile.text);
  listOfWordsLocalized = SplitWordList(TargetLanguage.text);
}

int LocalizationManager::LanguageIndex() const {
  if (!ObjectPtr() || !GetScene().HasServices()) return kSourceLanguageIndex;
  const ISettingsStore* settings = GetScene().GetServices().settings;
  // The stored value is returned as it is, even outside the table; LanguageAt and
  // IsRightToLeftLanguage both accept such an index.
  return settings ? settings->GetInt(kLanguageKey) : kSourceLanguageIndex;
}

bool LocalizationManager::ShapesForDisplay() const { return IsRightToLeftLanguage(LanguageIndex()); }

std::string LocalizationManager::ForDisplay(const std::string& entry) const {
  return ShapesForDisplay() ? ShapeRichText(entry) : entry;
}

std::string LocalizationManager::ChangeDynamicText(const std::string& text) const {
  std::string current = text;
  for (size_t i = 0; i < listOfWords.size(); ++i) {
    // Comparing `current` chains matches: with the pair A to B and a later pair B to C, the text A
    // ends as C. The replacement is shaped at once, so in a right-to-left language later entries
    // are compared with shaped text, unlike in ChangeDynamicTextUnshaped.
    if (i < listOfWordsLocalized.size() && EqualsIgnoreCase(current, listOfWords[i]))
      current = ForDisplay(SourceDisplayForm(listOfWordsLocalized[i]));
  }
  return current;
}

std::string LocalizationManager::ChangeDynamicTextUnshaped(const std::string& text) const {
  std::string current = text;
  for (size_t i = 0; i < listOfWords.size() && i < listOfWordsLocalized.size(); ++i)
    if (EqualsIgnoreCase(current, listOfWords[i])) current = SourceDisplayForm(listOfWordsLocalized[i]);
  return current;
}

std::string LocalizationManager::ShapeForDisplay(const std::string& text) const { return ForDisplay(text); }

std::optional<std::string> LocalizationManager::LabelTranslation(const std::string& text) const {
  const std::string* match = nullptr;
  for (size_t i = 0; i < listOfWords.size() && i < listOfWordsLocalized.size(); ++i)
    if (EqualsIgnoreCase(text, listOfWords[i])) match = &listOfWordsLocalized[i];
  if (!match) return std::nullopt;
  return ForDisplay(SourceDisplayForm(*match));
}

std::string Localize(const std::string& text) {
  const LocalizationManager* manager = LocalizationManager::Instance.Get();
  return manager ? manager->ChangeDynamicText(text) : text;
}

std::string LocalizeUnshaped(const std::string& text) {
  const LocalizationManager* manager = LocalizationManager::Instance.Get();
  return manager ? manager->ChangeDynamicTextUnshaped(text) : text;
}

std::string ShapeForDisplay(const std::string& text) {
  const LocalizationManager* manager = LocalizationManager::Instance.Get();
  return manager ? manager->ShapeForDisplay(text) : text;
}

}  // namespace zv
