/*
 * Works through the profile part of the settings: improvement goals, age and gender, and language.
 * A choice goes from a tapped button or a picker into the store, and the hub then rewrites the
 * summary on the settings sheet, which the tests read by path. Where a test writes the store
 * directly, a launch, a tap or a call to the matching refresh method comes before the text is
 * read.
 */
#include "app/hub_keys.h"
#include "hub_fixture.h"
#include "localization/languages.h"
#include "platform/ui/dropdown.h"

namespace zv::testing {
namespace {

constexpr const char* kImprovementText = "Canvas/SettingsPanel/Sheet/btnImprovement/Value";
constexpr const char* kAgeGenderText = "Canvas/SettingsPanel/Sheet/btnAgeGender/Value";
constexpr const char* kLanguageName = "Canvas/SettingsPanel/Sheet/btnChangeLanguage/Value";

class ProfileTest : public HubFixture {
 protected:
  void OpenSettings() {
    gm->btnSettingsShow();
    // Lets the sheet finish sliding in, so that the taps that follow land on buttons in their
    // final place.
    app.Seconds(0.5f);
  }
};

TEST_F(ProfileTest, ImprovementSummaryNamesTheLastChosenGoalInTheUsersLanguage) {
  // Stores what a first launch leaves behind, so the language 2 below counts as the user's own
  // choice and is not replaced by a default.
  Store().SetInt(keys::kFTL, 5);
  Store().SetInt(keys::kCLanguage, 2);
  Launch();
  EXPECT_EQ(TextOf(kImprovementText), "Ninguno");
  OpenSettings();
  ASSERT_TRUE(app.Tap("//btnImprovement"));
  ASSERT_TRUE(Shown(gm->ImprovementPanel));
  ASSERT_TRUE(app.Tap("//btnImprovementMemory"));
  EXPECT_EQ(TextOf(kImprovementText), "Memoria...");
  ASSERT_TRUE(app.Tap("//btnImprovementMaths"));
  EXPECT_EQ(TextOf(kImprovementText), "Matemáticas...");
  EXPECT_TRUE(Shown(gm->ActiveImproveMemory));
  EXPECT_FALSE(Shown(gm->ActiveImproveFocus));
  EXPECT_TRUE(Shown(gm->ActiveImproveMaths));
  EXPECT_FALSE(Shown(gm->ActiveImproveSpeed));
  EXPECT_EQ(Store().GetInt(keys::kMemoryImprove), 1);
  EXPECT_EQ(Store().GetInt(keys::kMathsImprove), 1);

  // Any non-zero value counts as chosen and flips to 0.
  Store().SetInt(keys::kMathsImprove, 7);
  ASSERT_TRUE(app.Tap("//btnImprovementMaths"));
  EXPECT_EQ(Store().GetInt(keys::kMathsImprove), 0);
  // With Maths off again the summary falls back to Memory, the goal still chosen, and then to the
  // word for none once both are off.
  EXPECT_EQ(TextOf(kImprovementText), "Memoria...");
  ASSERT_TRUE(app.Tap("//btnImprovementMemory"));
  EXPECT_EQ(TextOf(kImprovementText), "Ninguno");

  ASSERT_TRUE(app.Tap("//ImprovementPanel/Card/btnImprovement"));
  EXPECT_FALSE(Shown(gm->ImprovementPanel));
}

TEST_F(ProfileTest, AgeGenderSummaryCoversEveryPageAndNoRangeOutsideThem) {
  Launch();
  // Pages run from the youngest at 9 to the oldest at 1. The values 0, 10 and -1 lie outside and
  // give an empty range, so gender 0 with page 0 reads "Male, " with nothing after the comma.
  const std::pair<int, const char*> pages[] = {
      {9, "< 10"},  {8, "11-15"}, {7, "16-20"}, {6, "21-27"}, {5, "28-35"}, {4, "36-45"},
      {3, "46-55"}, {2, "56-60"}, {1, "> 60"},  {0, ""},      {10, ""},     {-1, ""},
  };
  // Page 9 is stored as the range "> 10" and shown as "< 10" (under ten).
  for (int gender : {0, 1}) {
    Store().SetInt(keys::kGender, gender);
    for (auto [page, range] : pages) {
      Store().SetInt(keys::kSelectedAgePage, page);
      gm->AgeGenderSetting();
      EXPECT_EQ(TextOf(kAgeGenderText), std::string(gender ? "Female, " : "Male, ") + range) << "page " << page;
    }
    EXPECT_EQ(Shown(gm->MaleActive), gender == 0);
    EXPECT_EQ(Shown(gm->FemaleActive), gender == 1);
  }
}

TEST_F(ProfileTest, AgePickerAndGenderButtonsWriteTheProfile) {
  Launch();
  OpenSettings();
  ASSERT_TRUE(app.Tap("//btnAgeGender"));
  ASSERT_TRUE(Shown(gm->AgeGenderPanel));
  app.Frames(1);
  EXPECT_EQ(gm->AgeScroller->CurrentPage(), 9) << "the first-launch page";
  ASSERT_TRUE(app.Tap("//btnFemale"));
  EXPECT_EQ(Store().GetInt(keys::kGender), 1);
  EXPECT_TRUE(Shown(gm->FemaleActive));
  EXPECT_FALSE(Shown(gm->MaleActive));

  gm->AgeScroller->GoToPage(4, false);
  app.Frames(1);
  // The button on the sheet has the same name, so the longer path is needed to pick the one that
  // closes the panel and stores page 4.
  ASSERT_TRUE(app.Tap("//AgeGenderPanel/Card/btnAgeGender"));
  EXPECT_FALSE(Shown(gm->AgeGenderPanel));
  EXPECT_EQ(Store().GetInt(keys::kSelectedAgePage), 4);
  EXPECT_EQ(TextOf(kAgeGenderText), "Female, 36-45");

  ASSERT_TRUE(app.Tap("//btnAgeGender"));
  ASSERT_TRUE(app.Tap("//btnMale"));
  EXPECT_EQ(Store().GetInt(keys::kGender), 0);
  EXPECT_EQ(TextOf(kAgeGenderText), "Male, 36-45");
}

TEST_F(ProfileTest, LanguageChangeRetranslatesHiddenLabelsAndBothSummaries) {
  Launch();
  // Written straight to the store, so the summary needs the explicit refresh on the next line.
  Store().SetInt(keys::kMathsImprove, 1);
  gm->CheckImprovementSettings();
  EXPECT_EQ(TextOf(kLanguageName), "English");
  OpenSettings();
  ASSERT_TRUE(app.Tap("//btnChangeLanguage"));
  ASSERT_TRUE(Shown(gm->ChangeLanguagePanel));
  EXPECT_EQ(gm->languageDD->value, 1);
  EXPECT_EQ(gm->languageDD->options.size(), Languages().size());

  gm->languageDD->SetValue(2);
  ASSERT_TRUE(app.Tap("//selectLanguage"));
  EXPECT_FALSE(Shown(gm->ChangeLanguagePanel));
  EXPECT_EQ(Store().GetInt(keys::kCLanguage), 2);
  EXPECT_EQ(TextOf("Canvas/SettingsPanel/Sheet/Title"), "Ajustes");
  EXPECT_EQ(TextOf(kImprovementText), "Matemáticas...");
  // This test stores no gender, which reads as male, and page 9 is the first-launch default.
  EXPECT_EQ(TextOf(kAgeGenderText), "Hombre, < 10");
  EXPECT_EQ(TextOf(kLanguageName), "Español");
  // A label that has never been shown follows too.
  GameObject* memory = app.scene.Root()->Find("Canvas/ImprovementPanel/Card/btnImprovementMemory/Title");
  ASSERT_NE(memory, nullptr);
  EXPECT_FALSE(memory->ActiveInHierarchy());
  EXPECT_EQ(TextOf("Canvas/ImprovementPanel/Card/btnImprovementMemory/Title"), "Memoria");

  gm->ShowMessage("Coming soon");
  EXPECT_EQ(TextOf("Canvas/MessagePanel/Card/MessageText"), "Próximamente");

  // Checks that labels also translate back from Spanish. The panel is closed by now, hence the
  // direct call instead of a tap.
  gm->languageDD->SetValue(1);
  gm->selectLanguage();
  EXPECT_EQ(TextOf("Canvas/SettingsPanel/Sheet/Title"), "Settings");
  EXPECT_EQ(TextOf(kImprovementText), "Maths...");
}

}  // namespace
}  // namespace zv::testing
