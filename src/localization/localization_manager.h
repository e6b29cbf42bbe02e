// LocalizationManager: whole-text translation by lookup in two parallel word lists, the source
// list (OriginalFile, English) and the chosen language's list (TargetLanguage). One instance
// (LocalizationManager::Instance, set in Awake).
//
// Word lists: one entry per line, split at '\n' only (a '\r' stays part of its entry, empty lines
// are empty entries, spaces are kept). Lookup compares with the source entries in increasing
// order, ordinal and ignoring case (simple case folding of Latin, Greek and Cyrillic letters,
// localization/case_fold.h), and keeps scanning after a match, comparing later entries with the
// replaced text, so with repeated entries the last match decides (while the replacement still
// matches the repeat). Translations are shaped for display (RtlShaper::Shape) when the settings
// store's "cLanguage" is 0 or 4 (the scene's services; no shaping without them). A target list
// shorter than the source leaves texts whose entry is missing unchanged. A few source entries keep
// their original wording as the key but are shown in a corrected form (source_display.h) wherever
// the lookup ends on the source entry itself (English, or a list that copies it). Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localization/text_asset.h"
#include "platform/core/object.h"

namespace zv {

class LocalizationManager : public Component {
 public:
  static Ref<LocalizationManager> Instance;

  TextAsset OriginalFile;
  TextAsset TargetLanguage;
  std::vector<std::string> listOfWords;
  std::vector<std::string> listOfWordsLocalized;

  // Rebuilds both lists from OriginalFile and TargetLanguage.
  void UpdateLanguage();
  // The translation of `text`, or `text` itself when it is not a source entry.
  std::string ChangeDynamicText(const std::string& text) const;
  // The same scan starting from `text`.
  std::string Translate(const std::string& text) const { return ChangeDynamicText(text); }
  // The label rule of ChangeText: every source entry is compared with `text` itself (not with a
  // replacement) and the last match that has a translation gives the (shaped) result; nullopt
  // when there is none.
  std::optional<std::string> LabelTranslation(const std::string& text) const;
  // The scan of ChangeDynamicText without shaping the result.
  std::string ChangeDynamicTextUnshaped(const std::string& text) const;
  // `text` shaped for display when the chosen language is written right to left.
  std::string ShapeForDisplay(const std::string& text) const;
  // The chosen language: the settings store's "cLanguage" (the source language without services).
  int LanguageIndex() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string ForDisplay(const std::string& entry) const;
  bool ShapesForDisplay() const;
};

// ChangeDynamicText through LocalizationManager::Instance; `text` unchanged when there is none.
std::string Localize(const std::string& text);

// A run-time text composed of several pieces: translate each piece with LocalizeUnshaped, join
// them in reading order and pass the whole line through ShapeForDisplay. Shaping the pieces one by
// one would lay a right-to-left sentence out with its pieces in left-to-right order. Both leave
// texts unchanged without a LocalizationManager.
std::string LocalizeUnshaped(const std::string& text);
std::string ShapeForDisplay(const std::string& text);

}  // namespace zv
