// A test scene with a LocalizationManager whose word lists are given inline.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "support/app_test_scene.h"

namespace zv::testing {

class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Settings().SetInt("cLanguage", 1);
    manager = app.scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  }

  // Installs the two word lists and rebuilds the manager's lists.
  void UseLists(std::string source, std::string target) {
    manager->OriginalFile = {"Source", std::move(source)};
    manager->TargetLanguage = {"Target", std::move(target)};
    manager->UpdateLanguage();
  }

  // Chooses `language` with the shipped word lists (assets/lang).
  void UseShippedLanguage(int language) {
    const std::vector<TextAsset> lists = LoadLanguageTexts(std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "lang");
    app.Settings().SetInt("cLanguage", language);
    UseLists(lists[kSourceLanguageIndex].text, lists[static_cast<size_t>(language)].text);
  }

  AppTestScene app;
  LocalizationManager* manager = nullptr;
};

}  // namespace zv::testing
