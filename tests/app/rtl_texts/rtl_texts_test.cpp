// Every rich text the app composes, read in the right-to-left languages (0 Arabic, 4 Persian):
// no markup shows as characters, the translated runs are shaped, composed lists use the Arabic
// comma, and the screens are laid out mirrored.
#include <gtest/gtest.h>

#include <string>

#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "platform/input/input.h"
#include "platform/services/utf8.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "support/full_app.h"

namespace zv {
namespace {

using testing::FullApp;

// Arabic presentation forms: what the shaper writes for joined letters.
bool HasShapedLetters(const std::string& text) {
  for (char32_t c : DecodeUtf8(text))
    if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return true;
  return false;
}

// Markup left in a drawn run: a tag the parser did not take, or a reversed one.
bool ShowsMarkup(const std::string& run) {
  for (const char* piece : {"<b", "b>", "/b", "color", "</", "#F2"})
    if (run.find(piece) != std::string::npos) return true;
  return false;
}

void ExpectNoMarkupAnywhere(Scene& scene) {
  for (Text* text : scene.Root()->GetComponentsInChildren<Text>(true)) {
    for (const TextRun& run : text->Runs())
      EXPECT_FALSE(ShowsMarkup(run.text)) << text->Object().Name() << ": " << text->GetText();
  }
}

class RtlTexts : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const int language = GetParam();
    app = std::make_unique<FullApp>([language](ISettingsStore& s) {
      s.SetInt("FTL", 5);
      s.SetInt("cLanguage", language);
    });
    if (GameObject* rate = app->Hub().RatePanel.Get()) rate->SetActive(false);
  }
  std::string TextOf(const std::string& path) const {
    GameObject* o = app->Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->GetText() : std::string("<missing " + path + ">");
  }
  std::unique_ptr<FullApp> app;
};

TEST_P(RtlTexts, TowerOfHanoiInformationAndResultsAreShapedWithoutMarkup) {
  app->Hub().SelectGameFromResource("TowerOfHanoi");
  app->Frames(3);
  GameManager_TowerOfHanoi* menus = GameManager_TowerOfHanoi::Instance.Get();
  ASSERT_NE(menus, nullptr);
  // Level 1 played in 2 moves and 3 s against its targets: every comparison text is composed.
  ISettingsStore& store = app->Settings();
  store.SetInt("thMovesCount_1", 2);
  store.SetInt("thPossibleMoves_1", 1);
  store.SetFloat("thRequiredTime_1", 7);
  store.SetFloat("thUserTime_1", 3);
  Gameplay_TowerOfHanoi* board = Gameplay_TowerOfHanoi::Instance.Get();
  ASSERT_NE(board, nullptr);
  board->getDataOnLevelAfterComplete(1);
  menus->LevelComplete();
  app->Seconds(1.0f);
  ASSERT_TRUE(menus->LevelCompletePanel->ActiveInHierarchy());
  ExpectNoMarkupAnywhere(app->scene);
  for (const char* path : {"//PossibleMovesInfoGP", "//PossibleTimeInfoGP", "//BetterThanInfoGP", "//PossibleTimeTextGP",
                           "//BestTimeText", "//PossibleMovesInfo", "//PossibleTimeInfo"}) {
    SCOPED_TRACE(path);
    const std::string text = TextOf(path);
    EXPECT_TRUE(HasShapedLetters(StripRichText(text))) << text;
  }
  // The highlighted value keeps its colour and weight.
  bool highlighted = false;
  for (const TextRun& run : ParseRichText(TextOf("//PossibleMovesInfoGP"))) highlighted = highlighted || (run.bold && run.hasColor);
  EXPECT_TRUE(highlighted) << TextOf("//PossibleMovesInfoGP");
}

TEST_P(RtlTexts, HubTextsAreShapedListsUseTheArabicCommaAndScreensMirror) {
  ExpectNoMarkupAnywhere(app->scene);
  ASSERT_TRUE(app->Hub().AgeGenderText);
  const std::string ageGender = app->Hub().AgeGenderText->GetText();
  EXPECT_NE(ageGender.find("\u060C"), std::string::npos) << "[" << ageGender << "]";
  EXPECT_EQ(ageGender.find(", "), std::string::npos) << ageGender;
  // The settings button sits at the left of the header in English: at the right here.
  GameObject* settings = app->Find("//btnSettingsShow");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->Rect()->Mirrored());
}

INSTANTIATE_TEST_SUITE_P(RightToLeftLanguages, RtlTexts, ::testing::Values(0, 4));

}  // namespace
}  // namespace zv
