#include "localization/localization_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localization/case_fold.h"
#include "localization_fixture.h"
#include "platform/services/rtl_shaper.h"

namespace zv::testing {
namespace {

TEST(SplitWordList, SplitsAtLineFeedOnlyAndKeepsEveryPiece) {
  struct Case {
    std::string text;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a\r", "b\r", ""}},
      {"a\n\n b \n", {"a", "", " b ", ""}},
      {"\n", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitWordList(c.text), c.entries) << c.text;
}

TEST(CaseFold, ComparesLettersOfLatinGreekAndCyrillicIgnoringCase) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"Score", "sCORE", true},
      {"ÉTÉ À L'ŒUVRE", "été à l'œuvre", true},
      {"STRAßE", "straße", true},
      {"ẞ", "ß", true},
      {"ΣΟΦΟΣ", "σοφος", true},  // final sigma folds like sigma
      {"Άλφα", "άλφα", true},
      {"ПРИВЕТ ЁЖ", "привет ёж", true},
      {"ŞAŢ", "şaţ", true},
      {"Score", "Score ", false},
      {"Score", "Scor", false},
      {"straße", "strasse", false},  // simple folding only
      {"a\r", "a", false},
      {"\xff", "\xfe", false},  // stray bytes compare as bytes
      {"\xff", "\xff", true},
      {"\xc3", "\xc3\xa9", false},  // truncated sequence
      {"العربية", "العربية", true},
      {"", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

using LocalizationManagerTest = LocalizationFixture;

TEST_F(LocalizationManagerTest, TranslatesWholeTextsIgnoringCaseOnly) {
  UseLists("Score\nLevel\r\n Play \nPlay\nÉté\nПривет", "Puntos\nNivel\r\n Jugar \nJugar\nVerano\nHola");
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Score", "Puntos"},
      {"score", "Puntos"},
      {"SCORE", "Puntos"},
      {"Score ", "Score "},     // surrounding spaces must match the entry
      {" Play ", " Jugar "},
      {"Play ", "Play "},
      {"play", "Jugar"},
      {"Level", "Level"},        // the entry is "Level\r"
      {"Level\r", "Nivel\r"},
      {"ÉTÉ", "Verano"},
      {"привет", "Hola"},
      {"Scores", "Scores"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(manager->ChangeDynamicText(c.text), c.expected) << c.text;
    EXPECT_EQ(Localize(c.text), c.expected) << c.text;
  }
}

TEST_F(LocalizationManagerTest, RepeatedEntriesLetTheLastMatchDecide) {
  // The dynamic scan goes on with the replacement: it reaches the repeat while it still matches.
  UseLists("Home\nOther\nHOME", "Home\nOtro\nInicio");
  EXPECT_EQ(manager->ChangeDynamicText("home"), "Inicio");
  EXPECT_EQ(manager->LabelTranslation("home"), "Inicio");

  // A label always compares its orgText, so its last match decides even when the first
  // replacement no longer matches the repeat.
  UseLists("Twice\nOther\nTWICE", "First\nOtro\nSecond");
  EXPECT_EQ(manager->ChangeDynamicText("twice"), "First");
  EXPECT_EQ(manager->LabelTranslation("twice"), "Second");
}

TEST_F(LocalizationManagerTest, DynamicScanComparesLaterEntriesWithTheReplacement) {
  // "A" becomes "B", which entry 1 then turns into "C"; the label rule compares "A" only.
  UseLists("A\nB", "B\nC");
  EXPECT_EQ(manager->ChangeDynamicText("A"), "C");
  EXPECT_EQ(manager->LabelTranslation("A"), "B");
  EXPECT_EQ(manager->LabelTranslation("D"), std::nullopt);
}

TEST_F(LocalizationManagerTest, ShortTargetListLeavesMissingEntriesUnchanged) {
  UseLists("One\nTwo\nThree\nOne", "Uno\nDos");
  EXPECT_EQ(manager->ChangeDynamicText("Two"), "Dos");
  EXPECT_EQ(manager->ChangeDynamicText("Three"), "Three");
  EXPECT_EQ(manager->LabelTranslation("Three"), std::nullopt);
  // The repeat at index 3 has no translation, so the match at index 0 stands.
  EXPECT_EQ(manager->ChangeDynamicText("One"), "Uno");
  EXPECT_EQ(manager->LabelTranslation("One"), "Uno");
}

TEST_F(LocalizationManagerTest, ShapesTranslationsOnlyForRightToLeftIndices) {
  const std::string arabic = "النتيجة";
  const std::string untranslated = "مرحبا";
  UseLists("Score", arabic);
  ASSERT_NE(RtlShaper::Shape(arabic), arabic);
  for (int language = 0; language <= 6; ++language) {
    app.Settings().SetInt("cLanguage", language);
    const bool rtl = language == 0 || language == 4;
    EXPECT_EQ(manager->ChangeDynamicText("Score"), rtl ? RtlShaper::Shape(arabic) : arabic) << language;
    EXPECT_EQ(manager->LabelTranslation("Score"), rtl ? RtlShaper::Shape(arabic) : arabic) << language;
    EXPECT_EQ(manager->ChangeDynamicText(untranslated), untranslated) << language;
  }
}

TEST_F(LocalizationManagerTest, LeavesTextsUnchangedBeforeTheListsAreBuiltAndWithoutAnInstance) {
  manager->OriginalFile = {"Source", "Score"};
  manager->TargetLanguage = {"Target", "Puntos"};
  EXPECT_EQ(Localize("Score"), "Score");  // UpdateLanguage not called yet
  manager->UpdateLanguage();
  EXPECT_EQ(Localize("Score"), "Puntos");

  app.scene.Destroy(&manager->Object());
  app.scene.FlushDestroyed();
  EXPECT_FALSE(LocalizationManager::Instance);
  EXPECT_EQ(Localize("Score"), "Score");
}

TEST_F(LocalizationManagerTest, UpdateLanguageRebuildsBothListsForANewTarget) {
  UseLists("Score\nLevel", "Puntos\nNivel");
  EXPECT_EQ(manager->listOfWords, (std::vector<std::string>{"Score", "Level"}));
  manager->TargetLanguage = {"French", "Score\nNiveau"};
  manager->UpdateLanguage();
  EXPECT_EQ(manager->listOfWordsLocalized, (std::vector<std::string>{"Score", "Niveau"}));
  EXPECT_EQ(Localize("level"), "Niveau");
}

// A line composed of translated pieces is shaped as one right-to-left sentence: the pieces keep
// their reading order instead of being laid out left to right one by one.
TEST_F(LocalizationManagerTest, ComposedLinesAreShapedWholeForRightToLeftLanguages) {
  UseLists("You obtained\npoints", "حصلت على\nنقطة");
  app.Settings().SetInt("cLanguage", 0);
  const std::string logical = LocalizeUnshaped("You obtained") + " 50 " + LocalizeUnshaped("points") + "!";
  EXPECT_EQ(logical, "حصلت على 50 نقطة!");
  EXPECT_EQ(ShapeForDisplay(logical), RtlShaper::Shape(logical));
  EXPECT_NE(ShapeForDisplay(logical), Localize("You obtained") + " 50 " + Localize("points") + "!");

  app.Settings().SetInt("cLanguage", 2);
  EXPECT_EQ(ShapeForDisplay("Score: 50"), "Score: 50");
}

TEST_F(LocalizationManagerTest, SourceKeysWithACorrectedDisplayFormShowIt) {
  const char* source = "> 10\nNice Try ! Play Again to outperform your target\nScore";
  UseLists(source, source);  // the source list chosen as the language (English)
  EXPECT_EQ(manager->ChangeDynamicText("> 10"), "< 10");
  EXPECT_EQ(LocalizeUnshaped("nice try ! play again to outperform your target"),
            "Nice try! Play again to outperform your target");
  EXPECT_EQ(manager->LabelTranslation("> 10"), "< 10");
  EXPECT_EQ(manager->ChangeDynamicText("Score"), "Score");
  EXPECT_EQ(manager->ChangeDynamicText("< 10"), "< 10");  // not a source entry: unchanged

  UseLists(source, "> 10\nBel essai\u202F! Rejouez\nPoints");
  EXPECT_EQ(manager->ChangeDynamicText("Nice Try ! Play Again to outperform your target"), "Bel essai\u202F! Rejouez");
}

}  // namespace
}  // namespace zv::testing
