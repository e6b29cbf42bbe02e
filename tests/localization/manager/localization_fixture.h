// A test scene with a LocalizationManager whose word lists are given inline.
#pragma once

#include <string>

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

  AppTestScene app;
  LocalizationManager* manager = nullptr;
};

}  // namespace zv::testing
