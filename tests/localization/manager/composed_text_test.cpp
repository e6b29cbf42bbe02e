// Composed counts, punctuation spacing and list separators in every shipped language, read from
// the real word lists; the forms syntax of word-list entries.
#include "localization/composed_text.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui_texts.h"
#include "localization/languages.h"
#include "localization_fixture.h"

namespace zv::testing {
namespace {

// The counts reach the points where forms change: 0 is singular in French but plural in English, 2
// has its own Arabic form, 3 and 10 are the ends of Arabic's few, 11 is many and 100 is other.
constexpr std::array<int, 7> kCounts = {0, 1, 2, 3, 10, 11, 100};
using Phrases = std::array<const char*, kCounts.size()>;

struct NounTable {
  // A reference, so the noun must outlive the table, as the constants in texts do.
  const CountNoun& noun;
  Phrases phrases;  // one per count of kCounts
};

class ComposedTextTest : public LocalizationFixture {
 protected:
  // Compares every noun at every count with its expected phrase; a failure names the language, the
  // key and the count.
  void ExpectCounts(int language, const std::vector<NounTable>& tables) {
    // Has to come first, because CountPhrase takes its forms from the language that is current at
    // the call.
    UseShippedLanguage(language);
    // Compares the number of tables only. A noun added to kCountNouns therefore fails each
    // language test until that test gets a table for it.
    ASSERT_EQ(tables.size(), texts::kCountNouns.size()) << "every composed count text has a table";
    for (const NounTable& table : tables)
      for (size_t i = 0; i < kCounts.size(); ++i)
        EXPECT_EQ(CountPhrase(table.noun, kCounts[i]), table.phrases[i])
            << LanguageAt(language).ownName << ": " << table.noun.key << " × " << kCounts[i];
  }
};

// The phrases for 1 and 2 carry the count in the word and show no digit. 0, 11 and 100 fall in
// three different categories but show the same form of the noun.
TEST_F(ComposedTextTest, Arabic) {
  ExpectCounts(0, {
      {texts::kPointsCount, {"0 نقطة", "نقطة واحدة", "نقطتين", "3 نقاط", "10 نقاط", "11 نقطة", "100 نقطة"}},
      {texts::kMovesCount, {"0 حركة", "حركة واحدة", "حركتين", "3 حركات", "10 حركات", "11 حركة", "100 حركة"}},
      {texts::kSecondsCount, {"0 ثانية", "ثانية واحدة", "ثانيتين", "3 ثوانٍ", "10 ثوانٍ", "11 ثانية", "100 ثانية"}},
  });
}

// English is the source language, whose list holds keys and not plural forms, so these phrases do
// not come from a translated entry.
TEST_F(ComposedTextTest, English) {
  ExpectCounts(1, {
      {texts::kPointsCount, {"0 points", "1 point", "2 points", "3 points", "10 points", "11 points", "100 points"}},
      {texts::kMovesCount, {"0 moves", "1 move", "2 moves", "3 moves", "10 moves", "11 moves", "100 moves"}},
      {texts::kSecondsCount,
       {"0 seconds", "1 second", "2 seconds", "3 seconds", "10 seconds", "11 seconds", "100 seconds"}},
  });
}

// Zero takes the plural here, unlike in French and Portuguese: "0 puntos" but "0 ponto".
TEST_F(ComposedTextTest, Spanish) {
  ExpectCounts(2, {
      {texts::kPointsCount, {"0 puntos", "1 punto", "2 puntos", "3 puntos", "10 puntos", "11 puntos", "100 puntos"}},
      {texts::kMovesCount,
       {"0 movimientos", "1 movimiento", "2 movimientos", "3 movimientos", "10 movimientos", "11 movimientos",
        "100 movimientos"}},
      {texts::kSecondsCount,
       {"0 segundos", "1 segundo", "2 segundos", "3 segundos", "10 segundos", "11 segundos", "100 segundos"}},
  });
}

// Zero counts as singular, so the plural starts at 2.
TEST_F(ComposedTextTest, French) {
  ExpectCounts(3, {  // a no-break space keeps the number with its noun
      {texts::kPointsCount,
       {"0\u00A0point", "1\u00A0point", "2\u00A0points", "3\u00A0points", "10\u00A0points", "11\u00A0points",
        "100\u00A0points"}},
      {texts::kMovesCount,
       {"0\u00A0coup", "1\u00A0coup", "2\u00A0coups", "3\u00A0coups", "10\u00A0coups", "11\u00A0coups",
        "100\u00A0coups"}},
      {texts::kSecondsCount,
       {"0\u00A0seconde", "1\u00A0seconde", "2\u00A0secondes", "3\u00A0secondes", "10\u00A0secondes",
        "11\u00A0secondes", "100\u00A0secondes"}},
  });
}

// The noun keeps one form after a number, so the seven phrases of a noun differ only in their
// digits.
TEST_F(ComposedTextTest, Persian) {
  ExpectCounts(4, {
      {texts::kPointsCount, {"0 امتیاز", "1 امتیاز", "2 امتیاز", "3 امتیاز", "10 امتیاز", "11 امتیاز", "100 امتیاز"}},
      {texts::kMovesCount, {"0 حرکت", "1 حرکت", "2 حرکت", "3 حرکت", "10 حرکت", "11 حرکت", "100 حرکت"}},
      {texts::kSecondsCount, {"0 ثانیه", "1 ثانیه", "2 ثانیه", "3 ثانیه", "10 ثانیه", "11 ثانیه", "100 ثانیه"}},
  });
}

TEST_F(ComposedTextTest, German) {
  ExpectCounts(5, {
      {texts::kPointsCount, {"0 Punkte", "1 Punkt", "2 Punkte", "3 Punkte", "10 Punkte", "11 Punkte", "100 Punkte"}},
      {texts::kMovesCount, {"0 Züge", "1 Zug", "2 Züge", "3 Züge", "10 Züge", "11 Züge", "100 Züge"}},
      {texts::kSecondsCount,
       {"0 Sekunden", "1 Sekunde", "2 Sekunden", "3 Sekunden", "10 Sekunden", "11 Sekunden", "100 Sekunden"}},
  });
}

// Zero is singular as in French, but a plain space separates number and noun.
TEST_F(ComposedTextTest, Portuguese) {
  ExpectCounts(6, {
      {texts::kPointsCount, {"0 ponto", "1 ponto", "2 pontos", "3 pontos", "10 pontos", "11 pontos", "100 pontos"}},
      {texts::kMovesCount,
       {"0 movimento", "1 movimento", "2 movimentos", "3 movimentos", "10 movimentos", "11 movimentos",
        "100 movimentos"}},
      {texts::kSecondsCount,
       {"0 segundo", "1 segundo", "2 segundos", "3 segundos", "10 segundos", "11 segundos", "100 segundos"}},
  });
}

TEST_F(ComposedTextTest, DecimalsAndMillionsTakeTheirOwnForms) {
  UseShippedLanguage(3);
  // A decimal is passed as text, so its digits appear as given. French goes by the integer part:
  // 24.5 has 24 and is plural, while 1.5 has 1 and is singular.
  EXPECT_EQ(CountPhrase(texts::kSecondsCount, "24.5"), "24.5\u00A0secondes");
  EXPECT_EQ(CountPhrase(texts::kSecondsCount, "1.5"), "1.5\u00A0seconde");
  // A round million is in the category many, whose French form adds "de".
  EXPECT_EQ(CountPhrase(texts::kMovesCount, 1000000), "1000000\u00A0de coups");
  UseShippedLanguage(0);
  EXPECT_EQ(CountPhrase(texts::kSecondsCount, "24.5"), "24.5 ثانية");
  UseShippedLanguage(1);
  EXPECT_EQ(CountPhrase(texts::kSecondsCount, "24.5"), "24.5 seconds");
}

TEST_F(ComposedTextTest, PunctuationSpaceAndListSeparatorPerLanguage) {
  // U+202F, the narrow no-break space, which French puts before such marks; it keeps the mark on
  // the same line as the word.
  const std::string nnbsp = "\u202F";
  struct Case {
    int language;
    std::string exclaimed, percent, separator;
  };
  const Case cases[] = {
      {0, "نقاط!", "25%", "، "},        {1, "points!", "25%", ", "}, {2, "points!", "25%", ", "},
      {3, "points" + nnbsp + "!", "25" + nnbsp + "%", ", "}, {4, "نقاط!", "25%", "، "},
      {5, "points!", "25%", ", "},       {6, "points!", "25%", ", "},
  };
  for (const Case& c : cases) {
    // Punctuated and PercentText depend on this choice, while ListSeparator is given the language
    // index directly.
    UseShippedLanguage(c.language);
    // Persian reuses the Arabic word, since Punctuated works on whatever text it is given. The
    // expected strings are in reading order, not shaped.
    const std::string word = c.language == 0 || c.language == 4 ? "نقاط" : "points";
    EXPECT_EQ(Punctuated(word, "!"), c.exclaimed) << c.language;
    EXPECT_EQ(PercentText("25"), c.percent) << c.language;
    EXPECT_EQ(ListSeparator(c.language), c.separator) << c.language;
  }
}

TEST_F(ComposedTextTest, WithoutAManagerCountsAreEnglish) {
  Destroy(&manager->Object());
  app.Frames(1);
  // The checks below would prove nothing if the manager were still there, so the test stops here
  // in that case.
  ASSERT_FALSE(LocalizationManager::Instance);
  EXPECT_EQ(CountPhrase(texts::kMovesCount, 1), "1 move");
  EXPECT_EQ(CountPhrase(texts::kMovesCount, 2), "2 moves");
  EXPECT_EQ(PercentText("7"), "7%");
}

TEST_F(ComposedTextTest, PlainTranslationServesEveryCount) {
  // The entry has no "category=form" parts, so it is taken as a plain translation: the number goes
  // in front and the text is the same for any count.
  UseLists("move(s)", "Zug/Züge");
  EXPECT_EQ(CountPhrase(texts::kMovesCount, 3), "3 Zug/Züge");
}

TEST(PluralForms, ParsesCategoryFormsAndRefusesAnythingElse) {
  const std::optional<PluralForms> forms = ParsePluralForms("one=# coup|many=# de coups|other=# coups");
  ASSERT_TRUE(forms.has_value());
  EXPECT_EQ(forms->For(PluralCategory::One), "# coup");
  EXPECT_EQ(forms->For(PluralCategory::Many), "# de coups");
  EXPECT_EQ(forms->For(PluralCategory::Two), "# coups");  // missing: falls back to other
  // In order: no forms at all, an empty entry, no other form, an empty form, a category given
  // twice, an unknown category, a trailing bar and a part without an equals sign. The other form
  // is required because For falls back to it.
  for (const char* entry : {"coups", "", "one=# coup", "other=", "one=a|one=b|other=c", "une=# coup|other=# coups",
                            "one=# coup|other=# coups|", "one # coup|other=# coups"})
    EXPECT_FALSE(ParsePluralForms(entry).has_value()) << entry;
}

}  // namespace
}  // namespace zv::testing
